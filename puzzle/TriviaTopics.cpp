/*
 * Finds the word a trivia sentence is about and tallies how often each such word comes up. A
 * sentence is cut into runs of letters, put in capitals, and the first run outside the table of
 * lead words is its topic. The tally then merges topics that WordFamily calls related and sorts
 * them by count.
 */
#include "puzzle/TriviaTopics.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "puzzle/WordFamily.h"

namespace pondrix {

namespace {

// Words that open a sentence without naming its subject: articles, numbers and quantities,
// and qualifiers that many subjects share ("giant pandas", "giant tortoises").
constexpr std::string_view kLeads[] = {
    "A",     "AN",     "THE",     "SOME",    "MOST",    "MANY",     "ALL",     "EVERY",
    "EACH",  "ONE",    "TWO",     "THREE",   "FOUR",    "FIVE",     "ABOUT",   "ONLY",
    "IN",    "ON",     "OF",      "NO",      "THERE",   "ARE",      "IS",      "IT",
    "MORE",  "THAN",   "ALMOST",  "NEARLY",  "JUST",    "BOTH",     "YOUR",    "YOU",
    "OUR",   "THEIR",  "ITS",     "FIRST",   "GIANT",   "ANCIENT",  "HUMAN",   "BABY",
    "MALE",  "FEMALE", "YOUNG",   "ADULT",   "SEA",     "ARCTIC",   "YEAR",    "DAY",
    "MOUNT", "LAKE",   "RIVER",   "CAPE",    "WORD",    "NAME",     "PEOPLE",  "STANDARD",
    "EARLY", "OLDEST", "LONGEST", "LARGEST", "BIGGEST", "SMALLEST", "HIGHEST", "TALLEST"};

// The match is exact, so the word must already be in capitals.
bool isLead(std::string_view word) {
    return std::find(std::begin(kLeads), std::end(kLeads), word) != std::end(kLeads);
}

}  // namespace

std::string TriviaTopics::topicOf(std::string_view sentence) {
    std::string word;
    // Runs one step past the end, where a made-up space closes a word that the sentence ends on.
    for (std::size_t i = 0; i <= sentence.size(); ++i) {
        const char c = i < sentence.size() ? sentence[i] : ' ';
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            continue;
        }
        // A possessive ("a giraffe's tongue") ends the word at its apostrophe.
        if (!word.empty() && !isLead(word)) return word;
        word.clear();
        // Reached only when the word before was a lead or empty. In "it's raining" IT is dropped
        // and the S is skipped here; otherwise S would be returned as the topic instead of
        // RAINING.
        if (c == '\'') {
            while (i + 1 < sentence.size() &&
                   std::isalpha(static_cast<unsigned char>(sentence[i + 1])))
                ++i;
        }
    }
    return {};
}

std::vector<TopicCount> TriviaTopics::count(std::span<const std::string> sentences) {
    std::vector<TopicCount> topics;
    for (const std::string& s : sentences) {
        const std::string topic = topicOf(s);
        if (topic.empty()) continue;
        // A linear search, because being related is not equality and gives no key to look up. The
        // first form met names the group: OCTOPUSES followed by OCTOPUS counts as OCTOPUSES with
        // 2.
        auto it = std::find_if(topics.begin(), topics.end(), [&](const TopicCount& t) {
            return WordFamily::related(t.topic, topic);
        });
        if (it == topics.end()) {
            topics.push_back({topic, 1});
        } else {
            ++it->sentences;
        }
    }
    // The stable sort leaves topics with equal counts in the order they first appeared.
    std::stable_sort(topics.begin(), topics.end(), [](const TopicCount& a, const TopicCount& b) {
        return a.sentences > b.sentences;
    });
    return topics;
}

}  // namespace pondrix
