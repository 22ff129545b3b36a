/*
 * Reports each spent hint to the server record and to analytics, and opens the shop over the
 * puzzle when none are left.
 */
#include "competition/CompetitionHintAccount.h"

#include <cctype>

#include "shell/GameContext.h"
#include "shell/GoogleAnalytics.h"
#include "shell/ScreenStack.h"

namespace pondrix {

CompetitionHintAccount::CompetitionHintAccount(GameContext& game, std::string& record,
                                               std::function<RecordFields()> recordBase)
    : game_(game), record_(record), recordBase_(std::move(recordBase)) {}

void CompetitionHintAccount::hintUsed(const std::string& word, char letter) {
    RecordFields fields = recordBase_();
    fields.word = word;
    // The letter is sent in upper case, so 'a' gives "HINT: A". The inner cast matters because
    // toupper is undefined for negative char values.
    fields.action =
        "HINT: " +
        std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    game_.recordOnServer(fields);
    game_.analytics().event("Competition", "Hints Used");
}

void CompetitionHintAccount::noHintsLeft() {
    game_.screens().openOver(ScreenId::Shop);
    game_.analytics().event("Competition", "Hints Used - Not enough!");
}

}  // namespace pondrix
