/*
 * Implements the texture window. Each of seven rows pairs a numbered radio button with a painted
 * sample, and the buttons share one group whose ids are the texture numbers 1 to 7. A click on a
 * sample goes through ChooseTexture to check the matching button. Texture reads the group's
 * checked id and falls back to the texture the window opened on. AskPropertyTexture runs the
 * window modally and returns a texture only when accepted; AskColour does the same with the
 * platform colour dialog.
 */
#include "app/texture_chooser.h"

#include "app/controls.h"
#include "app/language_switch.h"

#include "databases/windows/texture_painting.h"

#include "engine/interface_texts.h"

#include "widgets/dialog_buttons.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "widgets/stored_colour.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TTextureSampleBox::TTextureSampleBox(int texture, std::int32_t colour, QWidget* parent)
    : TClickablePicture(parent, ClickOn::Release), texture_(texture), colour_(colour)
{
    // The object name is "Pb" plus the texture number, for example "Pb3". The size is fixed at the
    // 161×24 hint.
    setObjectName("Pb" + QString::number(texture));
    setFixedSize(sizeHint());
}

void TTextureSampleBox::paintEvent(QPaintEvent*)
{
    // The part's colour, then a silver hatch of the sample's texture over it.
    QPainter painter(this);
    // Shrinking the rectangle by one pixel on the right and bottom keeps the outline drawn by
    // drawRect inside the widget.
    const QRect box = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(box, ColourOf(colour_));
    painter.setPen(Qt::gray);
    // HatchStyle may give no style; the sample is then just the colour with a grey outline.
    const auto hatch = HatchStyle(texture_);
    painter.setBrush(hatch ? QBrush(QColor(0xC0, 0xC0, 0xC0), *hatch) : QBrush(Qt::NoBrush));
    painter.drawRect(box);
}

TFmTextureProperty::TFmTextureProperty(std::int32_t colour, std::int32_t texture,
                                       const TInterfaceTexts& texts, const TProgramOptions& options,
                                       QWidget* parent)
    : QDialog(parent), opened_(texture)
{
    setObjectName("FmTextureProperty");
    RgTexture = NewNamed<QGroupBox>("RgTexture", this);
    choices_ = new QButtonGroup(this);
    auto* grid = new QGridLayout(RgTexture);
    // n runs from 1 to 7 and indexes the arrays as n − 1. Using n as the button id lets checkedId
    // return the texture number directly.
    for (int n = 1; n <= 7; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        Items[i] =
            NewNamed<QRadioButton>("RgTextureItem" + QString::number(n), QString::number(n), RgTexture);
        choices_->addButton(Items[i], n);
        Pb[i] = new TTextureSampleBox(n, colour, RgTexture);
        connect(Pb[i], &TTextureSampleBox::clicked, this, [this, n] { ChooseTexture(n); });
        grid->addWidget(Items[i], n - 1, 0);
        grid->addWidget(Pb[i], n - 1, 1);
    }
    // A texture outside 1 to 7, such as 0, checks no button, so Texture returns opened_ until the
    // user picks one.
    if (texture >= 1 && texture <= 7)
        Items[static_cast<std::size_t>(texture - 1)]->setChecked(true);

    const TClosingButtons buttons = MakeClosingButtons(this, "BbClose", "BbCancel");
    BbClose = buttons.Accept;
    BbCancel = buttons.Reject;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RgTexture);
    layout->addLayout(buttons.Row);
    // The texts are set after every named control exists, so each one can be found by name.
    SetLanguageWindowTexts(this, texts, options);
    setFixedSize(sizeHint());
}

std::int32_t TFmTextureProperty::Texture() const
{
    const int chosen = choices_->checkedId();
    // checkedId is −1 when nothing is checked. For example, a window opened on 0 and closed with
    // no choice still returns 0.
    return chosen >= 1 ? chosen : opened_;
}

void TFmTextureProperty::ChooseTexture(int texture)
{
    if (texture >= 1 && texture <= 7)
        Items[static_cast<std::size_t>(texture - 1)]->setChecked(true);
}

std::optional<std::int32_t> AskPropertyTexture(QWidget* parent, std::int32_t colour, std::int32_t texture,
                                               const TInterfaceTexts& texts, const TProgramOptions& options)
{
    TFmTextureProperty window(colour, texture, texts, options, parent);
    // Any result other than Accepted (Cancel, Esc or the close box) gives no texture.
    if (Messages().Run(window) != QDialog::Accepted)
        return std::nullopt;
    return window.Texture();
}

std::optional<std::int32_t> AskColour(QWidget* parent, std::int32_t colour)
{
    QColorDialog dialog(ColourOf(colour), parent);
    if (Messages().Run(dialog) != QDialog::Accepted)
        return std::nullopt;
    // The chosen QColor is converted back to the stored integer form that ColourOf reads.
    return RecordColourOf(dialog.currentColor());
}
