#pragma once

// The material categories' names, in the order of the categories, in each language that
// names them: the main window's category lists and the materials editor's show them.

#include <array>

namespace window_texts {

using CategoryNames = std::array<const char*, 9>;

inline constexpr CategoryNames EnglishCategories = {
    "All",     "Gypsum",          "Masonry",        "Wood",  "Fibre cement",
    "Glazing", "Insulated Panel", "Profiled Metal", "Other",
};

inline constexpr CategoryNames FrenchCategories = {
    "Toutes",   "Plâtres",         "Bétons / Maçonneries", "Bois",   "Fibrociments",
    "Vitrages", "Panneaux isolés", "Profilés métalliques", "Autres",
};

// German keeps the English name of the insulated panels.
inline constexpr CategoryNames GermanCategories = {
    "Alle",        "Gips",    "Mauerwerk", "Holz", "Faserzement", "Verglasung", "Insulated Panel",
    "Profilblech", "Weitere",
};

// The main window's; the editor's last name reads "Otro".
inline constexpr CategoryNames SpanishCategories = {
    "Lista completa",
    "Yeso laminado",
    "Fábrica",
    "Madera",
    "Fibrocemento",
    "Vidrio",
    "Panel Estructural Aislante",
    "Chapa perfilada",
    "Otros",
};

} // namespace window_texts
