#pragma once
// The names screens open one another by. The composition root says which screen stands
// behind each name; nothing below it knows the screens' classes.

namespace pondrix {

/// One screen of the game.
enum class ScreenId {
    Main,             ///< the main menu
    Game,             ///< the classic puzzle
    Category,         ///< the quest screen of one level
    Levels,           ///< the level list
    Competition,      ///< the competition lobby
    CompetitionGame,  ///< the competition puzzle
    Shop,             ///< the hints screen (over another)
    Settings,         ///< the settings (over another)
    Rate,             ///< the invitation to rate the game (over another)
    Exit,             ///< the question before leaving the game (over another)
    AskAFriend,       ///< the ask-a-friend panel (over the puzzle)
    Name,  ///< the player's display name, asked by a game-services sign-in (over another)
};

/// The quest a player has chosen: the level list sets the level, the quest screen the quest,
/// and the puzzle and quest screens open on it.
struct QuestChoice {
    int level = 0;   ///< level index, from 0
    int quest = -1;  ///< quest index, from 0; -1 when only a level is chosen
};

}  // namespace pondrix
