#pragma once

// The splitter between the cross-section above and the pages and results below. The
// picture keeps the height the user drags it to as the window changes size (within what
// the pages and results need), and that height is kept in the settings for the next run.
// Until the user chooses one, the picture takes what the pages and results do not ask
// for, up to a third of the height. The heights are shared out only when the user drags
// the handle or the splitter changes size: a recalculation, another page or a longer text
// below leaves the picture the height it has.

#include "engine/settings_store.h"

#include <QSplitter>

#include <optional>

class TPictureSplitter : public QSplitter {
    Q_OBJECT
  public:
    TPictureSplitter(SettingsStore& settings, QWidget* parent);

    // The picture's height in a splitter `total` high: the chosen height, or the room the
    // pages and results leave beyond what they ask for (`lowerHint`) up to a third of the
    // total; never below either side's least height.
    static int PictureHeight(int total, std::optional<int> chosen, int pictureLeast, int lowerLeast,
                             int lowerHint);

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Shares the height out afresh, as the splitter's size asks.
    void Share();
    // Gives the picture the height it was given last, as far as the least heights allow.
    void Keep();

    SettingsStore& settings_;
    std::optional<int> chosen_;
    // The picture's height as last shared out or dragged to.
    std::optional<int> given_;
    bool applying_ = false;
};
