#include "puzzle/QuestHintAccount.h"

#include <cctype>

#include "engine/Log.h"
#include "menus/ShopScreen.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Main.h"

namespace pondrix {

QuestHintAccount::QuestHintAccount(Main& main, int levelIndex, int questIndex)
    : main_(main), level_(levelIndex), quest_(questIndex) {}

std::string QuestHintAccount::record() const {
    return main_.soData
        .questHints(static_cast<std::size_t>(level_), static_cast<std::size_t>(quest_))
        .value_or(fallback_);
}

void QuestHintAccount::setRecord(const std::string& text) {
    if (!main_.soData.setQuestHints(static_cast<std::size_t>(level_),
                                    static_cast<std::size_t>(quest_), text)) {
        px::logLine("hints: the progress has no quest " + std::to_string(level_) + "x" +
                    std::to_string(quest_) + "; its hint record is kept for this visit only");
        fallback_ = text;
    }
}

RecordFields QuestHintAccount::serverRecord(const std::string& word, char letter) const {
    pugi::xml_node level = main_.defaultWordsXML.level(static_cast<std::size_t>(level_));
    pugi::xml_node game = main_.defaultWordsXML.game(static_cast<std::size_t>(level_),
                                                     static_cast<std::size_t>(quest_));
    const char capital = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return {.level = level.attribute("name").value(),
            .theme = game.attribute("name").value(),
            .size = level.attribute("size").value(),
            .word = word,
            .action = "HINT: " + std::string(1, capital)};
}

void QuestHintAccount::hintUsed(const std::string& word, char letter) {
    main_.recordOnServer(serverRecord(word, letter));
    if (main_.analytics)
        main_.analytics->trackEvent("Hints Used",
                                    std::to_string(level_) + "x" + std::to_string(quest_),
                                    main_.soData.playerId());
}

void QuestHintAccount::noHintsLeft() {
    if (main_.shopScreen) main_.shopScreen->open();
    if (main_.analytics)
        main_.analytics->trackEvent("Hints Used", "Not enough!", main_.soData.playerId());
}

}  // namespace pondrix
