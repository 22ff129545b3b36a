#include "puzzle/QuestCompletion.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "shell/ProgressDocument.h"

namespace pondrix {

namespace {
// Far beyond any score the game can reach; keeps the hundredths inside a long.
constexpr double kLargestIq = 1e12;

std::optional<long> parseWhole(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || errno != 0) return std::nullopt;
    return v;
}
}  // namespace

int QuestCompletion::levelBonus(int levelIndex) {
    return levelIndex > 30 ? 1 : 2;
}

bool QuestCompletion::leadsToRateScreen(int levelIndex) {
    return levelIndex > 5 && levelIndex % 5 == 0;
}

bool QuestCompletion::isLastQuest(const ProgressDocument& doc, int levelIndex, int questIndex) {
    if (levelIndex < 0) return false;
    pugi::xml_node level = doc.level(static_cast<std::size_t>(levelIndex));
    if (!level) return false;
    int games = 0;
    for (pugi::xml_node g = level.child("game"); g; g = g.next_sibling("game")) ++games;
    return questIndex == games - 1;
}

int QuestCompletion::questsDone(const ProgressDocument& doc) {
    int done = 0;
    for (pugi::xml_node level = doc.words().child("level"); level;
         level = level.next_sibling("level"))
        for (pugi::xml_node g = level.child("game"); g; g = g.next_sibling("game"))
            if (std::string_view(g.attribute("done").value()) == "1") ++done;
    return done;
}

std::optional<long> QuestCompletion::parseHundredths(std::string_view text) {
    std::string s(text);
    const char* begin = s.c_str();
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r') ++begin;
    if (*begin == 0) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    while (end && (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')) ++end;
    if (end == begin || *end != 0 || !std::isfinite(v) || std::abs(v) > kLargestIq)
        return std::nullopt;
    return std::lround(v * 100);
}

std::string QuestCompletion::twoDecimals(long hundredths) {
    const long a = std::labs(hundredths);
    char text[32];
    std::snprintf(text, sizeof text, "%s%ld.%02ld", hundredths < 0 ? "-" : "", a / 100, a % 100);
    return text;
}

std::string QuestCompletion::plain(long hundredths) {
    std::string s = twoDecimals(hundredths);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

CompletionOutcome QuestCompletion::complete(ProgressDocument& doc, int levelIndex, int questIndex,
                                            int questLetters) {
    CompletionOutcome out;
    out.bonusHints = levelBonus(levelIndex);
    out.questIq = questLetters;

    const std::string iqText = doc.field("iq");
    std::optional<long> iq = parseHundredths(iqText);
    if (!iq) {
        px::logLine("progress: iq \"" + iqText + "\" is not a number; counted as 0");
        iq = 0;
    }
    out.iq = *iq;

    pugi::xml_node game =
        levelIndex < 0 || questIndex < 0
            ? pugi::xml_node()
            : doc.game(static_cast<std::size_t>(levelIndex), static_cast<std::size_t>(questIndex));
    if (!game) {
        px::logLine("progress: no quest " + std::to_string(questIndex) + " of level " +
                    std::to_string(levelIndex) + "; the completion pays nothing");
        return out;
    }
    if (std::string_view(game.attribute("done").value()) != "0") return out;

    out.firstCompletion = true;
    out.iq = *iq + questLetters;
    doc.setField("iq", plain(out.iq));
    game.attribute("done").set_value("1");
    out.questsDone = questsDone(doc);

    if (isLastQuest(doc, levelIndex, questIndex)) {
        out.levelCompleted = true;
        const std::string hintsText = doc.field("hints");
        std::optional<long> hints = parseWhole(hintsText);
        if (!hints) {
            px::logLine("progress: hints \"" + hintsText + "\" is not a count; counted as 0");
            hints = 0;
        }
        doc.setField("hints", std::to_string(*hints + out.bonusHints));
        pugi::xml_node level = doc.level(static_cast<std::size_t>(levelIndex));
        pugi::xml_attribute done = level.attribute("done");
        if (!done) done = level.append_attribute("done");
        done.set_value("1");
    }
    out.rateScreen = leadsToRateScreen(levelIndex);
    return out;
}

}  // namespace pondrix
