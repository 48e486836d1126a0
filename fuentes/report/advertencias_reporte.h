#pragma once
// The report's section of validity notes: one paragraph per note, or one sentence that
// says the study has none.

#include "engine/validez.h"

#include <string>
#include <vector>

namespace sokav {

// RTF text (UTF-8; the filler converts it like every other replacement): the notes as
// paragraphs separated by "\par"; the template closes the last one.
std::string SeccionAdvertencias(const std::vector<NotaValidez>& notas);

// The sentence of a study without notes.
extern const char* const kSinAdvertencias;

} // namespace sokav
