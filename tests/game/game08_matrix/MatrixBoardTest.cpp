/*
 * Checks the glass board as built, before any jump: one safe tile per row, the blinking lobby
 * pattern, and the checks that reject bad boards and level records. The tests read the tiles'
 * objects and materials directly, and the last one damages the live board step by step to see
 * which message comes back.
 */
#include <gtest/gtest.h>

#include "engine/mesh/MeshRenderer.h"
#include "game/minigames/game08_matrix/MatrixTuning.h"
#include "tests/game/game08_matrix/MatrixFixture.h"

namespace {

using fifteen::testing::MatrixFixture;
using Game8::TypeShape;

class MatrixBoardTest : public MatrixFixture {};

TEST_F(MatrixBoardTest, EachRowCarriesTheThreeShapesWithOneGreenSymbol) {
    Boot();
    ASSERT_EQ(Rows(), Game8::MatrixTuning::kRows);
    for (int r = 0; r < Rows(); ++r) {
        const Game8::Line& row = Row(r);
        ASSERT_EQ(row._shapeMapper.size(), 3u) << r;
        int safe = 0;
        for (auto& [shape, tile] : row._shapeMapper) {
            safe += tile->IsTrue() ? 1 : 0;
            // The tile's own flag and the row's _typeTrueShape must name the same tile.
            EXPECT_EQ(tile->IsTrue(), shape == row._typeTrueShape);
            // A tile holds a symbol for each shape and shows just the one it is filed under.
            for (auto& [other, symbol] : tile->_shapeMapper) EXPECT_EQ(symbol->activeSelf(), other == shape);
            auto* renderer = tile->_shapeMapper.at(shape)->GetComponent<engine::MeshRenderer>();
            const engine::Color colour = renderer->material()->GetColor("_BaseColor");
            EXPECT_EQ(colour == engine::Color(0, 1, 0, 1), tile->IsTrue()) << "row " << r;
        }
        EXPECT_EQ(safe, 1);
    }
}

TEST_F(MatrixBoardTest, TilesBlinkInACheckerboardUntilPlayStarts) {
    Boot();
    StepSeconds(0.1);
    const Game8::Tile& a = *Row(0)._tiles[0];
    const Game8::Tile& b = *Row(0)._tiles[1];
    // Tile 0 of row 1 is a direct neighbour of a, so it must be in the opposite phase.
    const Game8::Tile& c = *Row(1)._tiles[0];
    EXPECT_TRUE(a._glassPink->activeSelf());
    EXPECT_FALSE(b._glassPink->activeSelf());
    EXPECT_TRUE(b._glassGreen->activeSelf());
    EXPECT_FALSE(c._glassPink->activeSelf());
    // At about 0.6 s the phase has flipped, and a has gone from pink to green.
    StepSeconds(0.5);
    EXPECT_FALSE(a._glassPink->activeSelf());
    EXPECT_TRUE(a._glassGreen->activeSelf());
    TapButton("BtnStart");
    StepSeconds(1.2);
    EXPECT_FALSE(a._glassPink->activeSelf());
    EXPECT_FALSE(a._glassGreen->activeSelf());
    EXPECT_TRUE(a._glassMain->activeSelf());
}

TEST_F(MatrixBoardTest, TheBuilderRefusesBoardsAndRecordsItCannotPlay) {
    Boot();
    // An empty string means accepted; otherwise the text tells what is wrong.
    EXPECT_EQ(Game8::CheckBoard(Board()), "");
    EXPECT_EQ(Game8::CheckLevels(Game8::MatrixTuning::Levels()), "");
    EXPECT_NE(Game8::CheckLevels({}).find("no level records"), std::string::npos);
    EXPECT_NE(Game8::CheckLevels({{3.f}, {0.f}}).find("no step time"), std::string::npos);
    // A tile without the square's symbol, then a row of two tiles.
    Row(2)._tiles[1]->_shapeMapper.erase(TypeShape::Square);
    EXPECT_NE(Game8::CheckBoard(Board()).find("no symbol for shape 2"), std::string::npos);
    Row(3)._tiles.pop_back();
    // Puts a symbol back, borrowed from the neighbouring tile, so that the missing symbol is no
    // longer reported ahead of the short row.
    Row(2)._tiles[1]->_shapeMapper[TypeShape::Square] = Row(2)._tiles[0]->_shapeMapper[TypeShape::Square];
    EXPECT_NE(Game8::CheckBoard(Board()).find("row 3 has 2 tiles"), std::string::npos);
}

}  // namespace
