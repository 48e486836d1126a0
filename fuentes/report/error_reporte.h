#pragma once
// The one failure of the report: an unreadable template, an identifier that does not
// start with "$" or a number part that is not an integer. It carries the message that
// the person sees; whatever was written to the report before it stays there.

#include <stdexcept>

namespace sokav {

struct ErrorReporte : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace sokav
