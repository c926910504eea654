#pragma once
// A count and its noun, in every sentence the program makes: "1 memory",
// "12 memories".

#include <cstddef>
#include <string>
#include <string_view>

namespace relinkor {

/// `count` and `singular` for 1, `plural` for any other count.
std::string countedText(std::size_t count, std::string_view singular, std::string_view plural);

} // namespace relinkor
