/*
 * Works out what a solved quest earns and writes it to the progress document. The IQ is read
 * first, then the quest is looked up; a missing or already done quest returns before anything is
 * written. Otherwise the IQ and the done mark are written, and the quest's place in its level
 * decides whether the level bonus follows.
 */
#include "puzzle/QuestCompletion.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "shell/ProgressDocument.h"

namespace pondrix {

int QuestCompletion::levelBonus(int levelIndex) {
    return levelIndex > 30 ? 1 : 2;
}

// Index 10 is the first to qualify; 5 fails the first test.
bool QuestCompletion::leadsToRateScreen(int levelIndex) {
    return levelIndex > 5 && levelIndex % 5 == 0;
}

bool QuestCompletion::isLastQuest(const ProgressDocument& doc, int levelIndex, int questIndex) {
    if (levelIndex < 0) return false;
    pugi::xml_node level = doc.level(static_cast<std::size_t>(levelIndex));
    if (!level) return false;
    int games = 0;
    for (pugi::xml_node g = level.child("game"); g; g = g.next_sibling("game")) ++games;
    // Indices count from 0, so in a level of four games only index 3 matches.
    return questIndex == games - 1;
}

int QuestCompletion::questsDone(const ProgressDocument& doc) {
    int done = 0;
    for (pugi::xml_node level = doc.words().child("level"); level;
         level = level.next_sibling("level"))
        for (pugi::xml_node g = level.child("game"); g; g = g.next_sibling("game"))
            if (ProgressDocument::isDone(g)) ++done;
    return done;
}

std::string QuestCompletion::twoDecimals(long hundredths) {
    // The sign is printed separately because integer division would lose it: -50 / 100 is 0, yet
    // the result must read "-0.50". The padding turns 7 into "0.07".
    const long a = std::labs(hundredths);
    char text[32];
    std::snprintf(text, sizeof text, "%s%ld.%02ld", hundredths < 0 ? "-" : "", a / 100, a % 100);
    return text;
}

CompletionOutcome QuestCompletion::complete(ProgressDocument& doc, int levelIndex, int questIndex,
                                            int questLetters) {
    CompletionOutcome out;
    out.bonusHints = levelBonus(levelIndex);
    out.questIq = questLetters;

    const std::int64_t iq = doc.iqHundredths();
    out.iq = iq;

    pugi::xml_node game =
        levelIndex < 0 || questIndex < 0
            ? pugi::xml_node()
            : doc.game(static_cast<std::size_t>(levelIndex), static_cast<std::size_t>(questIndex));
    if (!game) {
        px::logLine("progress: no quest " + std::to_string(questIndex) + " of level " +
                    std::to_string(levelIndex) + "; the completion pays nothing");
        return out;
    }
    // This check keeps a replay from paying twice, so it must come before every write.
    if (ProgressDocument::isDone(game)) return out;

    out.firstCompletion = true;
    // One letter is worth one hundredth: 25 letters raise 100 to 125, shown as 1.25.
    doc.setIqHundredths(iq + questLetters);
    out.iq = doc.iqHundredths();
    ProgressDocument::setDone(game, true);
    // Counted after the mark is set, so this quest is included.
    out.questsDone = questsDone(doc);

    // Position alone decides; the done marks of earlier quests are not consulted.
    if (isLastQuest(doc, levelIndex, questIndex)) {
        out.levelCompleted = true;
        doc.addHints(out.bonusHints);
        ProgressDocument::setDone(doc.level(static_cast<std::size_t>(levelIndex)), true);
    }
    out.rateScreen = leadsToRateScreen(levelIndex);
    return out;
}

}  // namespace pondrix
