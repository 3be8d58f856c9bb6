#pragma once

// The English texts of the layer material dialog, the property grid, the texture window
// and the search prompt, from the interface text table where they are its entries.

#include "engine/interface_texts.h"

class QWidget;

void SetEnglishMaterialDialogTexts(QWidget* dialog, const TInterfaceTexts& t);
void SetEnglishPropertiesGridTexts(QWidget* grid, const TInterfaceTexts& t);
void SetEnglishTextureChooserTexts(QWidget* window, const TInterfaceTexts& t);
void SetEnglishSearchPromptTexts(QWidget* prompt, const TInterfaceTexts& t);

// Sets the texts of `window` when it is one of these four; false when it is none of them.
bool SetEnglishMaterialWindowTexts(QWidget* window, const TInterfaceTexts& t);
