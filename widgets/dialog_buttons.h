#pragma once

// The buttons that close a dialog, at the right of a row of their own: the first is the
// default button and accepts the dialog, the second rejects it. Each carries the object
// name its texts address; a button made without a text gets it from the language tables.

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QString>

#include <functional>
#include <initializer_list>

struct TClosingButtons {
    QPushButton* Accept;
    QPushButton* Reject;
    QHBoxLayout* Row; // for the dialog to place in its layout
};

// A row of its own with `buttons` at its right.
inline QHBoxLayout* RightAlignedRow(std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* button : buttons)
        row->addWidget(button);
    return row;
}

// The two buttons alone, for a dialog laid out by hand that places them itself (Row is
// null): the first runs `check`, which accepts the dialog only when the values hold.
inline TClosingButtons NewClosingButtons(QDialog* dialog, const std::function<void()>& check,
                                         const char* acceptName, const char* rejectName,
                                         const QString& acceptText = {}, const QString& rejectText = {})
{
    auto* accept = new QPushButton(acceptText, dialog);
    accept->setObjectName(acceptName);
    accept->setDefault(true);
    auto* reject = new QPushButton(rejectText, dialog);
    reject->setObjectName(rejectName);
    QObject::connect(accept, &QPushButton::clicked, dialog, check);
    QObject::connect(reject, &QPushButton::clicked, dialog, &QDialog::reject);
    return {accept, reject, nullptr};
}

// For a dialog that checks its values before it closes: the buttons in their row.
inline TClosingButtons MakeCheckedClosingButtons(QDialog* dialog, const std::function<void()>& check,
                                                 const char* acceptName, const char* rejectName,
                                                 const QString& acceptText = {},
                                                 const QString& rejectText = {})
{
    TClosingButtons buttons =
        NewClosingButtons(dialog, check, acceptName, rejectName, acceptText, rejectText);
    buttons.Row = RightAlignedRow({buttons.Accept, buttons.Reject});
    return buttons;
}

// The first button accepts the dialog at once.
inline TClosingButtons MakeClosingButtons(QDialog* dialog, const char* acceptName, const char* rejectName,
                                          const QString& acceptText = {}, const QString& rejectText = {})
{
    return MakeCheckedClosingButtons(
        dialog, [dialog] { dialog->accept(); }, acceptName, rejectName, acceptText, rejectText);
}
