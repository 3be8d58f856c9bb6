#pragma once

// The words Qt draws itself (the buttons of a question box, the file and colour choosers)
// in the interface language, from Qt's own catalogues of them. Qt speaks English without
// one; a language whose catalogue this machine lacks keeps Qt's English.

#include <QString>

#include <cstdint>

// The file of Qt's catalogue for interface language `language` (the index of the language
// switch); empty for English and for an index naming no language.
QString QtTextsCatalogue(std::uint8_t language);

// Puts Qt's words of the whole application into `language`: loads its catalogue, or none
// for English. The words Qt shows from then on, and those of its own controls already shown,
// follow. Does nothing without an application object.
void SetQtTextsLanguage(std::uint8_t language);
