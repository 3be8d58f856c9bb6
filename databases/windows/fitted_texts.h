#pragma once

// The database windows place their controls at fixed positions; a text longer than its
// control (a longer language) is fitted rather than cut.

class QWidget;

// Fits the text of every label and button of `window` that is longer than the control: a
// smaller font first, then for a label two lines over its row. A text that fits gets the
// window's font back, so switching to a shorter language undoes the fitting.
void FitTextsToControls(QWidget* window);
