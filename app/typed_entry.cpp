/*
 * Reads the field's text with the fraction reader or the plain reader, as `fraction` chooses. An
 * EngineError from either is shown over `owner` as an error message, and the result then holds no
 * value.
 */
#include "app/typed_entry.h"

#include "app/message_box_notifier.h"
#include "widgets/message_box.h"

#include "engine/engine_error.h"
#include "engine/text_helpers.h"
#include "engine/user_numbers.h"

#include <QLineEdit>

#include <string>

std::optional<double> ReadTypedEntry(QWidget* owner, const QLineEdit* field, bool fraction, char separator)
{
    const std::string text = field->text().toStdString();
    try {
        return fraction ? FractionTextToFloat(text, separator) : TypedReal(text, separator);
    } catch (const EngineError& error) {
        Messages().Error(owner, MessageTitle, QString::fromUtf8(error.what()));
    }
    return std::nullopt;
}
