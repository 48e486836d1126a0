#pragma once
// A list scrolled past with the mouse wheel keeps its choice: the wheel changes a unit
// selector or a selection list only while it has the keyboard focus; otherwise it does
// nothing. Clicking a list or tabbing into it gives it the focus.

class QComboBox;

namespace sokav {

void RuedaSoloConFoco(QComboBox* lista);

} // namespace sokav
