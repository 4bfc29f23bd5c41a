#pragma once

#include <string>

namespace qe {

std::string versionText();
std::string deviceListText();
// 0 with the reply, or a negative code with an error text.
int discListText(const std::string& url, std::string& reply);

// The two-call buffer pattern: with buffer null or size 0 the length, otherwise the text (cut to size - 1 bytes
// when it does not fit) and its full length.
int copyOut(const std::string& text, char* buffer, int size);

}  // namespace qe
