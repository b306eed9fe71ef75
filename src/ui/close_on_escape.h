// Escape closes a dialog that has no Cancel button to press, as on any
// desktop dialog (the toolkit only maps Escape to a Cancel or OK button).
#pragma once

class wxDialog;

void CloseOnEscape(wxDialog* dialog);
