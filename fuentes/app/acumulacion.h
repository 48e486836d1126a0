#pragma once
// The accumulation selectors of the generalized-scour tab (cbGen, cbLat): refreshed at
// the end of every completed scour evaluation, together with the graph lists.

namespace sokav {

class TMainForm;

// Offers in cbGen the generalized methods that apply to the channel just evaluated and
// in cbLat the lateral ones; a list whose item count already matches keeps its items
// and the person's choice.
void RefrescarCombosAcumulacion(TMainForm& f);

} // namespace sokav
