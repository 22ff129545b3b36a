#pragma once
// The topic of a trivia sentence, so that no subject fills the list: a sentence reads on from
// "Did you know" and names what it is about first ("octopuses have three hearts", "Mount Everest
// is ..."), so the topic is the first word that is not a little word or a plain qualifier, with
// the forms of one word (WordFamily) counted together.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix {

/// How often one topic comes up in a list.
struct TopicCount {
    std::string topic;  ///< the topic word in capitals, e.g. "EVEREST"
    int sentences = 0;  ///< sentences about it
};

/// The topics of trivia sentences.
class TriviaTopics {
public:
    /// The topic word of one sentence in capitals; empty when it has none.
    static std::string topicOf(std::string_view sentence);

    /// Every topic of the sentences with its count (forms of one word together), the busiest
    /// first.
    static std::vector<TopicCount> count(std::span<const std::string> sentences);
};

}  // namespace pondrix
