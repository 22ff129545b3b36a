#include "shell/NetworkChoice.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace pondrix {

std::vector<std::string> NetworkChoice::entries(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string entry; std::getline(in, entry, '|');) out.push_back(entry);
    if (!list.empty() && list.back() == '|') out.emplace_back();
    return out;
}

std::vector<int> NetworkChoice::pool(const std::string& list) {
    // A weight this large would only make the pool huge; no network needs more.
    constexpr double kMostWeight = 100000;
    std::vector<int> out;
    const std::vector<std::string> all = entries(list);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto colon = all[i].find(':');
        if (colon == std::string::npos) continue;
        const std::string text = all[i].substr(colon + 1);
        char* end = nullptr;
        const double weight = std::strtod(text.c_str(), &end);
        // The whole text must be the number (surrounding spaces allowed), as a number
        // conversion reads it; anything else is not a weight.
        const bool number = !text.empty() && end != text.c_str() &&
                            std::string(end).find_first_not_of(" \t\r\n") == std::string::npos;
        if (!number || !std::isfinite(weight) || weight <= 0) continue;
        const double copies = std::ceil(std::min(weight, kMostWeight));
        for (double j = 0; j < copies; ++j) out.push_back(static_cast<int>(i));
    }
    return out;
}

void NetworkChoice::randomOrderSort(std::vector<int>& values, std::mt19937_64& random) {
    if (values.size() < 2) return;
    const auto mid = static_cast<std::ptrdiff_t>(values.size() / 2);
    std::vector<int> left(values.begin(), values.begin() + mid);
    std::vector<int> right(values.begin() + mid, values.end());
    randomOrderSort(left, random);
    randomOrderSort(right, random);
    std::size_t a = 0, b = 0, k = 0;
    while (a < left.size() && b < right.size()) {
        // "Less" takes the left head first, "greater" the right one.
        const bool less = (random() & 1u) == 0;
        values[k++] = less ? left[a++] : right[b++];
    }
    while (a < left.size()) values[k++] = left[a++];
    while (b < right.size()) values[k++] = right[b++];
}

std::optional<std::string> NetworkChoice::choose(const std::string& list, std::mt19937_64& random) {
    std::vector<int> p = pool(list);
    if (p.empty()) return std::nullopt;
    randomOrderSort(p, random);
    const std::string entry = entries(list)[static_cast<std::size_t>(p.front())];
    return entry.substr(0, entry.find(':'));
}

}  // namespace pondrix
