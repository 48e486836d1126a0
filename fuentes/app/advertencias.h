#pragma once
// The validity notes of the last scour evaluation, as the form keeps them: gathered
// family by family while the evaluation runs, kept only for result fields a person can
// see, and grouped by the tab that shows each field.

#include "engine/validez.h"

#include <string>
#include <string_view>
#include <vector>

namespace sokav {

class TMainForm;

// Adds the notes of one method family to the form's list; the scour driver calls it
// right after the family ran.
void AnotarValidez(TMainForm& f, FamiliaErosion familia);

// Drops the notes of fields the evaluation left hidden: a note belongs beside a number.
void DepurarAdvertencias(TMainForm& f);

// The notes of one field, and those of the fields of one tab, in evaluation order.
std::vector<NotaValidez> AdvertenciasDeCampo(const TMainForm& f, std::string_view control);
std::vector<NotaValidez> AdvertenciasDePestana(const TMainForm& f, std::string_view pestana);

// The name of the tab that holds a control, or "" when no tab does.
std::string PestanaDeControl(std::string_view control);

// One note as one line of text: "Método: texto (Fuente: ...)".
std::string LineaDeAdvertencia(const NotaValidez& n);

} // namespace sokav
