/*
 * Chooses the text table the composite calculator reads and builds its area heading, falling back
 * to an English table while the given one has no calculator caption yet.
 */
#include "tools/windows/composite_tl_texts.h"

#include "languages/english_texts.h"
#include "widgets/qt_text.h"

const TInterfaceTexts& CompositeTextsInUse(const TInterfaceTexts& texts)
{
    if (!texts.txtCompositeTLCalculator.empty())
        return texts;
    // Built once, on first need, and kept for the program's life, so the reference returned stays
    // valid.
    static const TInterfaceTexts english = [] {
        TInterfaceTexts t;
        SetEnglishTableTexts(t, LanguageSettings{});
        return t;
    }();
    return english;
}

QString CompositeAreaHeading(const TInterfaceTexts& t)
{
    const QString area = t.txtArea2.empty() ? QString("Area") : Q(t.txtArea2);
    const QString unit = Q(t.txtUnitArea).trimmed();
    return unit.isEmpty() ? area : area + " (" + unit + ")";
}
