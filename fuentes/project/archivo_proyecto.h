#pragma once
// The study's project file and the two commands of the "&Archivo" menu that use it.
// Only inputs are stored, in base units, one key per input control named after it, in
// seven sections named after the input tabs.

#include <span>
#include <string>
#include <string_view>

namespace sokav {

class TMainForm;
class Perfil;

enum class TipoClave {
    Real,    // a quantity edit's BaseValue
    Opcion,  // a radio button's checked state, "1" or "0"
    Casilla, // a check box's checked state, "1" or "0"
    Indice,  // a selection list's item index
};

struct ClaveProyecto {
    std::string_view seccion; // UTF-8
    std::string_view clave;   // the control's name
    TipoClave tipo;
};

// The 40 keys in file order: the order in which they are written and read back.
std::span<const ClaveProyecto> ClavesProyecto();

inline constexpr std::string_view FiltroProyecto = "Archivos Sokav|*.skv|Todos|*.*";
inline constexpr std::string_view ExtensionProyecto = "skv";

// Applies every key of the profile to the form, in file order, each as the same change
// made by a person would be (with its events); missing or unreadable values give 0,
// unchecked or item 0. Every key is applied whatever the recalculations it starts meet;
// a number beyond the double range is refused with the edit's conversion error. Clears
// Modificado.
void CargarProyecto(TMainForm& form, const Perfil& perfil);

// Writes every key from the form into the profile, keeping whatever else it holds.
// Reading a quantity re-reads its text: a text that does not read as a number throws
// ErrorConversion.
void GrabarProyecto(TMainForm& form, Perfil& perfil);

// "&Cargar": asks for a file to open (a cancel changes nothing) and loads it. An absent
// or unreadable file loads as all values missing, without a message.
void CargarArchivoExecute(TMainForm& form);
// What "&Cargar" does once the file is chosen; the file becomes the study's file.
void CargarArchivo(TMainForm& form, const std::string& ruta);

// "&Grabar": asks for a file to save to (a cancel changes nothing), asks before
// replacing an existing file, writes all inputs, clears Modificado and makes the file
// the study's file. A file that
// cannot be written shows "Unable to write to <file>" and stays as it was, and so
// does the mark. Returns false only when the save was tried and failed.
bool GrabarArchivoExecute(TMainForm& form);

} // namespace sokav
