#pragma once

#include <string>

namespace sokav {

// Text as it may stand inside an XML element or attribute of the SVG pictures: the five
// markup characters escaped and control characters, which XML does not allow, left out.
std::string EscaparXml(const std::string& s);

} // namespace sokav
