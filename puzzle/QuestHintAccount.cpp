/*
 * Stores one quest's hint record and reports the use of hints. Reads prefer the progress document;
 * a member string stands in when the document has no value, and it is filled when a write to the
 * document fails. The names sent to the server come from the level data instead, and running out
 * of hints opens the shop over the current screen.
 */
#include "puzzle/QuestHintAccount.h"

#include <cctype>

#include "engine/Log.h"
#include "shell/GameContext.h"
#include "shell/GoogleAnalytics.h"
#include "shell/ScreenStack.h"

namespace pondrix {

QuestHintAccount::QuestHintAccount(GameContext& game, int levelIndex, int questIndex)
    : game_(game), level_(levelIndex), quest_(questIndex) {}

std::string QuestHintAccount::record() const {
    return game_.progress()
        .questHints(static_cast<std::size_t>(level_), static_cast<std::size_t>(quest_))
        .value_or(fallback_);
}

void QuestHintAccount::setRecord(const std::string& text) {
    if (!game_.progress().setQuestHints(static_cast<std::size_t>(level_),
                                        static_cast<std::size_t>(quest_), text)) {
        px::logLine("hints: the progress has no quest " + std::to_string(level_) + "x" +
                    std::to_string(quest_) + "; its hint record is kept for this visit only");
        fallback_ = text;
    }
}

RecordFields QuestHintAccount::serverRecord(const std::string& word, char letter) const {
    // An empty pugixml node yields empty attribute text, so a failed lookup gives blank names, not
    // an error.
    pugi::xml_node level = game_.levelData().level(static_cast<std::size_t>(level_));
    pugi::xml_node game =
        game_.levelData().game(static_cast<std::size_t>(level_), static_cast<std::size_t>(quest_));
    // The cast matters because toupper is undefined for negative char values other than EOF; 'a'
    // ends up as "HINT: A".
    const char capital = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return {.level = level.attribute("name").value(),
            .theme = game.attribute("name").value(),
            .size = level.attribute("size").value(),
            .word = word,
            .action = "HINT: " + std::string(1, capital)};
}

void QuestHintAccount::hintUsed(const std::string& word, char letter) {
    game_.recordOnServer(serverRecord(word, letter));
    // Indices go out unshifted: level 3, quest 0 is "3x0".
    game_.analytics().event("Hints Used", std::to_string(level_) + "x" + std::to_string(quest_));
}

void QuestHintAccount::noHintsLeft() {
    game_.screens().openOver(ScreenId::Shop);
    game_.analytics().event("Hints Used", "Not enough!");
}

}  // namespace pondrix
