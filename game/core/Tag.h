/*
 * Gives each tag one shared spelling. The constants are plain character pointers, so == between
 * two of them compares addresses; compare the text through std::string or std::string_view.
 */
#pragma once

// Tags that the scene objects carry and the mini-games compare against.
class Tag {
public:
    // The one value that does not repeat its constant's name: it is all lower case.
    static constexpr const char* Win = "win";
    static constexpr const char* Player = "Player";
    static constexpr const char* Dalgona_Out = "Dalgona_Out";
    static constexpr const char* Dalgona_In = "Dalgona_In";
    static constexpr const char* Hole = "Hole";
    static constexpr const char* Dead_Zone = "Dead_Zone";
    static constexpr const char* Ground = "Ground";
    static constexpr const char* Player_Collect = "Player_Collect";
    static constexpr const char* Check_Point = "Check_Point";
    static constexpr const char* Wall = "Wall";
    static constexpr const char* Stone = "Stone";
    static constexpr const char* Boss = "Boss";
    static constexpr const char* Harmful = "Harmful";
    static constexpr const char* Bot = "Bot";
};
