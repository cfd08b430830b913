/*
 * Tests the Tukkan characters, guards and coffin room, and then the older skin and hat components
 * built from plain objects. Both fixtures rest on CharacterFixture, whose log collects the errors
 * and warnings that bad indices and empty lists must produce. Helpers reduce a list of objects to
 * the index of the one shown, so a test can compare a single number before and after a call.
 */
#include "game/shell/skins/CharacterHat.h"
#include "game/shell/skins/CharacterSkin.h"
#include "game/shell/skins/EnemySkin.h"
#include "game/shell/skins/PlayerHat.h"
#include "game/shell/skins/RandomHat.h"
#include "game/shell/tukkan/TukkanAssets.h"
#include "game/shell/tukkan/TukkanBuilder.h"
#include "tests/game/shell/CharacterFixture.h"

namespace fifteen::testing {
namespace {

using Tukkan::CharacterHandTools;

class TukkanTest : public CharacterFixture {
protected:
    Tukkan::Character* Suited(const Tukkan::CharacterSpec& spec = {}) {
        Tukkan::Character* c = nullptr;
        Build([&] { c = Tukkan::TukkanBuilder::BuildCharacter(nullptr, spec); });
        return c;
    }
    // Gives -1 when nothing is shown and -2 when more than one object is, so an object left on by
    // mistake cannot pass for a right index.
    static int ShownIndex(const std::vector<engine::Ref<engine::GameObject>>& objects) {
        int shown = -1, count = 0;
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->activeSelf()) {
                shown = static_cast<int>(i);
                ++count;
            }
        return count > 1 ? -2 : shown;
    }
    static std::shared_ptr<engine::Texture> SuitTexture(const Tukkan::Character& c) {
        return c.Skin()->skinMeshRenderer->sharedMaterial()->mainTexture();
    }
};

TEST_F(TukkanTest, TheSetHasEverythingItsEnumerationsName) {
    Tukkan::Character* c = Suited();
    EXPECT_EQ(c->Skin()->skinTextures.size(), 8u);
    EXPECT_EQ(c->Skin()->numberTextures.size(), 56u);
    EXPECT_EQ(c->Face()->faceTextures.size(), 14u);
    EXPECT_EQ(c->Mask()->maskObjects.size(), 8u);
    EXPECT_EQ(c->Hat()->hatObjects.size(), 25u);
    EXPECT_EQ(c->RightHandTools()->handTools.size(), 17u);
    // NumberOf turns an enumerator's value into the number in its name. With 56 number textures, a
    // number such as 456 cannot itself be a texture index.
    EXPECT_EQ(Tukkan::TukkanAssets::NumberOf(static_cast<int>(Tukkan::CharacterSkin::NumberType::_28)), 28);
    EXPECT_EQ(Tukkan::TukkanAssets::NumberOf(static_cast<int>(Tukkan::CharacterSkin::NumberType::_75)), 75);
    EXPECT_EQ(Tukkan::TukkanAssets::NumberOf(static_cast<int>(Tukkan::CharacterSkin::NumberType::_128)), 128);
    EXPECT_EQ(Tukkan::TukkanAssets::NumberOf(static_cast<int>(Tukkan::CharacterSkin::NumberType::_456)), 456);
}

// The thousands of an id choose the kind (1 mask, 2 suit, 3 hat) and the rest chooses the item.
// Masks and hats count from one, with 0 for none, while suits count from zero: 1003 shows mask
// index 2, 3004 shows hat index 3, and 2003 is suit 3.
TEST_F(TukkanTest, SetItemPicksTheKindByThousands) {
    Tukkan::Character* c = Suited({.hat = 5});
    struct Case {
        int id;
        int mask, hat, suit;  // -1: none shown; -3: unchanged
    };
    // The clamps work on the rest of the id. For 1500 the rest 500 becomes 9, which is index 8 and
    // past the 8 masks; for 3999 it becomes 26, which is index 25 and past the 25 hats. Both
    // therefore show none, while 2099 stops at 7, the last suit.
    const Case cases[] = {
        {1003, 2, -3, -3},   // the third mask
        {1000, -1, -3, -3},  // no mask
        {1009, -1, -3, -3},  // past the masks: none
        {1500, -1, -3, -3},  // clamped to 9: none
        {3004, -3, 3, -3},
        {3000, -3, -1, -3},
        {3999, -3, -1, -3},  // clamped to 26: none
        {2003, -3, -3, 3},
        {2099, -3, -3, 7},   // clamped to the last suit
        {4005, -3, -3, -3},  // another kind: nothing
        {-1003, -3, -3, -3},
    };
    // The cases run in order on one character, so each starts from what the previous one left. The
    // values read before the call are what -3 is compared with, which also catches a call that
    // touches the wrong kind.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        const int mask = ShownIndex(c->Mask()->maskObjects), hat = ShownIndex(c->Hat()->hatObjects), suit = c->Skin()->skin();
        c->SetItem(k.id);
        EXPECT_EQ(ShownIndex(c->Mask()->maskObjects), k.mask == -3 ? mask : k.mask);
        EXPECT_EQ(ShownIndex(c->Hat()->hatObjects), k.hat == -3 ? hat : k.hat);
        EXPECT_EQ(c->Skin()->skin(), k.suit == -3 ? suit : k.suit);
    }
    // The case 2099 was the last to change the suit, so texture 7 must still be on after the two
    // ids that do nothing.
    EXPECT_EQ(SuitTexture(*c), c->Skin()->skinTextures[7]);
}

// The character starts with other items on, so each check needs a real change: 2006 gives suit 6,
// 3002 gives hat index 1, and the mask, which has no entry in the dictionary, comes off.
TEST_F(TukkanTest, LoadItemAppliesTheEquippedIdsAndZeroForAMissingType) {
    Tukkan::Character* c = Suited({.suit = 4, .mask = 2, .hat = 7});
    c->itemEquippedDic = {{Tukkan::Character::ItemType::Skin, 2006}, {Tukkan::Character::ItemType::Hat, 3002}};
    c->LoadItem();
    EXPECT_EQ(c->Skin()->skin(), 6);
    EXPECT_EQ(ShownIndex(c->Hat()->hatObjects), 1);
    EXPECT_EQ(ShownIndex(c->Mask()->maskObjects), -1);
}

TEST_F(TukkanTest, IndicesOutsideTheirArraysAreLoggedAndIgnored) {
    Tukkan::Character* c = Suited({.suit = 2, .number = 5, .face = 3, .tool = CharacterHandTools::ToolsType::Knife});
    const auto suit = SuitTexture(*c);
    // Each of the five calls lies outside its array, such as 8 for 8 suits, 56 for 56 numbers and
    // 14 for 14 faces, and must log one error, which makes the 5 counted below.
    c->Skin()->SetSkin(static_cast<Tukkan::CharacterSkin::SkinType>(8));
    c->Skin()->SetNumber(56);
    c->Skin()->SetNumber(-1);
    c->Face()->SetFace(14);
    c->RightHandTools()->SetTools(static_cast<CharacterHandTools::ToolsType>(18));
    EXPECT_EQ(SuitTexture(*c), suit);
    EXPECT_EQ(c->Skin()->number(), 5);
    EXPECT_EQ(c->Face()->face(), 3);
    // The knife given at the start is at index 15 of the tool objects and must still be the only
    // one shown.
    EXPECT_EQ(ShownIndex(c->RightHandTools()->handTools), 15);
    EXPECT_EQ(log().CountLevel(engine::LogLevel::Error), 5);

    Tukkan::Soldier* guard = nullptr;
    Build([&] { guard = Tukkan::TukkanBuilder::BuildSoldier(nullptr, {.look = 1}); });
    guard->Skin()->SetSkin(4);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "texture 4 is outside"));
}

// The states are not named by one pattern: the first idle and win have no number, and some names
// have an underscore where others have a bar. The strings must match the graph exactly, so do not
// make them uniform.
TEST_F(TukkanTest, NamedStatesAreSpeltAsTheGraphHasThem) {
    Tukkan::Character* c = Suited();
    using Op = std::function<void(Tukkan::CharacterMovement&)>;
    // Numbers outside a family are clamped to its ends: idle -3 plays the first idle and 9 the
    // sixth, run 8 plays 5, stop 0 plays 1 and 12 plays 10, and tug 5 plays 3.
    const std::pair<Op, const char*> cases[] = {
        {[](auto& m) { m.IdleAnim(1); }, "Armature|idle_empty"},
        {[](auto& m) { m.IdleAnim(-3); }, "Armature|idle_empty"},
        {[](auto& m) { m.IdleAnim(9); }, "Armature|idle_empty_6"},
        {[](auto& m) { m.RunAnim(3); }, "Armature|run_empty_3"},
        {[](auto& m) { m.RunAnim(8); }, "Armature|run_empty_5"},
        {[](auto& m) { m.StopAnim(0); }, "Armature|stop_1"},
        {[](auto& m) { m.StopAnim(12); }, "Armature|stop_10"},
        {[](auto& m) { m.WinAnim(1); }, "Armature|win"},
        {[](auto& m) { m.WinAnim(7); }, "Armature|win_6"},
        {[](auto& m) { m.TugAnim(0, true); }, "Armature|tug_1_L"},
        {[](auto& m) { m.TugAnim(5, false); }, "Armature|tug_3_R"},
        {[](auto& m) { m.JumpUpAnim(); }, "Armature|jump_up"},
        {[](auto& m) { m.FallDownAnim(1); }, "Armature|fall_bridge_1"},
        {[](auto& m) { m.FallDownAnim(4); }, "Armature|fall_bridge_2"},
        {[](auto& m) { m.BalanceAnim(); }, "Armature_balance"},
        {[](auto& m) { m.AttackKnifeLoopAnim(); }, "Armature_attack_knife_loop"},
        {[](auto& m) { m.SlapLoopAnim(); }, "Armature_slap_face_loop"},
        {[](auto& m) { m.SlapAnim(); }, "Armature|slap_face"},
    };
    // One character goes through the whole list, so each state must also be reachable from the one
    // before it.
    for (const auto& [op, state] : cases) {
        op(*c->Movement());
        Step();
        EXPECT_TRUE(Playing(*c, state)) << state;
    }
    c->Movement()->RunAnim(2);
    EXPECT_TRUE(AnimatorOf(*c).GetBool("Run"));
    // Starting a win has to clear the Run flag that RunAnim set, or the graph would still be told
    // the character is running.
    c->Movement()->WinAnim(2);
    EXPECT_FALSE(AnimatorOf(*c).GetBool("Run"));
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "state"));
}

TEST_F(TukkanTest, TheRagdollOfThisSetSwitchesItsBodiesOnly) {
    Tukkan::Character* c = Suited();
    Tukkan::CharacterMovement& m = *c->Movement();
    // The loops below would pass without checking anything if the list of bodies were empty.
    ASSERT_FALSE(m.rigidbodies.empty());
    m.Die();
    EXPECT_FALSE(m.animator->enabled());
    for (const auto& b : m.rigidbodies) EXPECT_FALSE(b->isKinematic());
    m.Live();
    EXPECT_TRUE(m.animator->enabled());
    for (const auto& b : m.rigidbodies) EXPECT_TRUE(b->isKinematic());
}

TEST_F(TukkanTest, TheGuardsGreySwapDropsOnlyTheRenderersOwnInstance) {
    Tukkan::Soldier* guard = nullptr;
    Build([&] { guard = Tukkan::TukkanBuilder::BuildSoldier(nullptr, {.look = 2}); });
    Tukkan::SoldierSkin& skin = *guard->Skin();
    // Holding the pointer keeps the material object readable after the swap, so the test can ask
    // whether the renderer's own instance was destroyed.
    const engine::MaterialPtr instance = skin.skinnedMeshRenderer->sharedMaterial();
    ASSERT_TRUE(skin.skinnedMeshRenderer->OwnsInstance(instance.get()));
    EXPECT_EQ(instance->mainTexture(), skin.skinTextures[2]);
    skin.Gray();
    EXPECT_FALSE(instance->IsAlive());
    EXPECT_EQ(skin.skinnedMeshRenderer->sharedMaterials(), std::vector<engine::MaterialPtr>{skin.grayMaterial});
    // The second round is the risky one: the renderer may now hold a material it does not own.
    // Destroying whatever it holds would kill the shared grey or skin material, so both are
    // checked to be alive.
    skin.NotGray();
    skin.Gray();
    EXPECT_TRUE(skin.grayMaterial->IsAlive());
    EXPECT_TRUE(skin.skinMaterial->IsAlive());
    EXPECT_EQ(skin.skinnedMeshRenderer->sharedMaterials(), std::vector<engine::MaterialPtr>{skin.grayMaterial});

    // PrepareToAttack sets a flag that stays on until Standing clears it.
    guard->Movement()->PrepareToAttack();
    EXPECT_TRUE(AnimatorOf(*guard).GetBool("PrepareToAttack"));
    guard->Movement()->Standing();
    EXPECT_FALSE(AnimatorOf(*guard).GetBool("PrepareToAttack"));
    guard->Movement()->RunAnim();
    Step();
    EXPECT_TRUE(Playing(*guard, "Armature|run_empty_2"));
}

TEST_F(TukkanTest, TheCoffinRoomsGuardsDanceAndItsMusicFollowsTheSoundSwitch) {
    Tukkan::CoffinRoom* room = nullptr;
    Build([&] { room = Tukkan::TukkanBuilder::BuildCoffinRoom(nullptr); });
    Step();
    for (const auto& a : room->soldierAnimatorArray) EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Dance_Gun"));
    EXPECT_TRUE(room->audioSource->isPlaying());
    // The setting is written straight to the data and no event is sent, so the room learns of it
    // only by being switched off and on again, when it decides afresh whether to play.
    Data().IsSound = false;
    room->gameObject()->SetActive(false);
    room->gameObject()->SetActive(true);
    EXPECT_FALSE(room->audioSource->isPlaying());
}

// The older skin and hat components, on plain parts.
class OlderSkinsTest : public CharacterFixture {
protected:
    static engine::GameObject* Part(const std::string& name) { return engine::GameObject::Create(name); }
    // Group i has the id 1000 + i and owns just part i, and the parts are listed in the same
    // order, so the index from Shown is also the group's index. A count of 0 gives a skin with
    // empty lists.
    static ::CharacterSkin* Groups(int count) {
        auto* holder = engine::GameObject::Create("Skin");
        auto* skin = holder->AddComponent<::CharacterSkin>();
        for (int i = 0; i < count; ++i) {
            CharacterSkinGroup g;
            g.id = 1000 + i;
            engine::GameObject* p = Part("Part" + std::to_string(i));
            g._allParts.emplace_back(p);
            skin->_allParts.emplace_back(p);
            skin->_characterSkinGroups.push_back(g);
        }
        return skin;
    }
    // The result is -1 for no part shown and -2 for several; once it is -2, further active parts
    // leave it there.
    static int Shown(const ::CharacterSkin& skin) {
        int shown = -1;
        for (std::size_t i = 0; i < skin._allParts.size(); ++i)
            if (skin._allParts[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
};

TEST_F(OlderSkinsTest, EquipSequenceCyclesFromTheSecondGroup) {
    ::CharacterSkin* skin = Groups(3);
    skin->Equip(1000);
    // The sequence moves on before it equips, so with three groups it shows 1, 2, then wraps to 0
    // and goes to 1 again. The active index stays 0 because stepping through the sequence does not
    // record it; Equip by id does.
    for (int expected : {1, 2, 0, 1}) {
        skin->EquipSequence();
        EXPECT_EQ(Shown(*skin), expected);
        EXPECT_EQ(skin->_indexActiveSkin, 0);
    }
    skin->Equip(1002);
    EXPECT_EQ(Shown(*skin), 2);
    EXPECT_EQ(skin->_indexActiveSkin, 2);
    // No group has this id, so the error is logged and part 2 stays on; hiding the old parts
    // before finding the group would leave the skin bare.
    skin->Equip(1007);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no skin group has id 1007"));
    EXPECT_EQ(Shown(*skin), 2);
}

TEST_F(OlderSkinsTest, EmptyListsChangeNothing) {
    ::CharacterSkin* skin = Groups(0);
    skin->EquipSequence();
    skin->EquipRandom();
    // One warning from each call, and the sequence index must not move, as there is no group to
    // move to.
    EXPECT_EQ(log().CountLevel(engine::LogLevel::Warning), 2);
    EXPECT_EQ(skin->sequenceIndex, 0);

    auto* hats = engine::GameObject::Create("Hats")->AddComponent<RandomHat>();
    hats->StartRandom();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "has no hats"));
}

TEST_F(OlderSkinsTest, AnEnemysGreyComesBackToTheMaterialsItWasMadeWith) {
    Plinkar::Character* body = OneCharacter(3);
    engine::GameObject* root = body->gameObject();
    // The object is switched off so that the component does not start before its meshes, grey
    // material and flag are set; switching it on below starts it with them in place.
    root->SetActive(false);
    auto* enemy = root->AddComponent<EnemySkin>();
    enemy->GetSkinnedMeshs();
    ASSERT_EQ(enemy->skinMeshs.size(), root->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true).size());
    enemy->grayMat = engine::Material::Create("Grey");
    enemy->grayOnStart = true;
    auto* first = enemy->skinMeshs.front().get();
    // Taken before the start turns the enemy grey, as this is the material ToDefaultMaterial must
    // bring back.
    const auto original = first->sharedMaterial();
    root->SetActive(true);
    Step();
    EXPECT_EQ(first->sharedMaterial(), enemy->grayMat);
    enemy->ToDefaultMaterial();
    EXPECT_EQ(first->sharedMaterial(), original);
}

TEST_F(OlderSkinsTest, ThePlayersHatFollowsTheShop) {
    auto* holder = engine::GameObject::Create("PlayerHat");
    // Kept inactive while the hats are added, so that PlayerHat first becomes active with its list
    // complete.
    holder->SetActive(false);
    auto* hat = holder->AddComponent<PlayerHat>();
    for (int i = 0; i < 3; ++i) hat->_allHats.emplace_back(Part("Hat" + std::to_string(i)));
    holder->SetActive(true);
    EventManager::PlayerChangeHat(1);
    EXPECT_TRUE(hat->_allHats[1]->activeSelf());
    EXPECT_FALSE(hat->_allHats[0]->activeSelf());
    // With three hats the valid indices are 0 to 2, so 3 means no hat and hides them.
    EventManager::PlayerChangeHat(3);
    for (const auto& h : hat->_allHats) EXPECT_FALSE(h->activeSelf());
    EventManager::PlayerChangeHat(2);
    // Hat 2 was put on by the event alone; closing the shop must take it off again here.
    EventManager::CloseShop();
    for (const auto& h : hat->_allHats) EXPECT_FALSE(h->activeSelf());
}

}  // namespace
}  // namespace fifteen::testing
