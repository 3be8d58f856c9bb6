#pragma once

#include "app/page_host.h"
#include "app/page_widgets.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class TFmLeakPicture;
struct TCalculationResult;
struct TConstruction;
struct TDialogServices;
struct TDisplayUnits;
struct TInterfaceTexts;
struct TLoadedLists;
struct TProgramOptions;

// The leak page beside the picture ("PnLeak"): an aperture page and a slit page with the
// leak's dimensions, its properties dialogs and plot boxes, the leak button of each
// construction page and the leak picture. It edits the leak record of the construction.
class TLeakPage : public QWidget {
  public:
    // The depth a first leak-button press or a depth button suggests: the construction's
    // depth for the kind about to be calculated; none when that kind has none.
    using DepthOfConstruction = std::function<std::optional<double>()>;

    // `window` is the main window the leak picture belongs to; the page is placed by it.
    // The dialogs it opens speak the language of `options`.
    TLeakPage(TConstruction& construction, const TDisplayUnits& units, const TInterfaceTexts& texts,
              const TLoadedLists& lists, const TDialogServices& dialogs, const TProgramOptions& options,
              TPageHost& host, DepthOfConstruction depthOfConstruction, QWidget* window);

    // One leak button on each construction page from the first panel to the porous
    // material, beside the control given for that page.
    void AddLeakButtons(const std::array<QWidget*, 7>& pages, const std::array<QWidget*, 7>& neighbours);
    void ConnectHandlers();

    void SbSetLeakage1Click();
    void LeakpagecontrolChange(int page);
    // The two boxes of a pair (leak only, plot) always agree.
    void CBApertureleakonlyClick(QCheckBox* clicked);
    void CbPlotLeakTLClick(QCheckBox* clicked);
    void AperturedepthbuttonClick();
    void SlitdepthbuttonClick();
    void AperturepropertiesbuttonClick();
    void SlitpropertiesbuttonClick();
    void SbLeakPictureClick();
    // The leak record in the leak fields, the page of its kind and the buttons' state.
    void ShowLeakFields();
    // An opened project's leak in the fields; a first leak-button press then keeps its
    // depths and length instead of suggesting the construction's.
    void TakeLeakOfProject();
    // The leak fields and boxes of a reset construction.
    void ResetLeakFields();
    // After a calculation: the leak's and the element's areas, a slit height the model
    // limited, the leak picture.
    void ShowLeakResults(const TCalculationResult& result);
    // The page and the leak buttons as a construction kind shows them: a leak only for walls.
    void ShowForKind(bool walls);
    // Whether either "Leak only" box asks for the leak's transmission alone.
    bool LeakOnly() const;

    // Set until the first leak button press fills the depths and length from the construction.
    bool LeakFieldsPending = true;
    QTabWidget* Leakpagecontrol = nullptr;
    std::array<QToolButton*, 7> SBSetLeakage{}; // SbSetLeakage1, SBSetLeakage2 .. SBSetLeakage7
    QLineEdit* apertureradiusedit = nullptr;
    QLineEdit* aperturedepthedit = nullptr;
    QLineEdit* LeLeakHeight = nullptr;
    QLineEdit* LeLeakDepth = nullptr;
    QLineEdit* LeLeakLength = nullptr;
    std::array<QLabel*, 5> LeakUnitLabels{}; // radius, aperture depth, height, slit depth, length
    QPushButton* Aperturepropertiesbutton = nullptr;
    QPushButton* Aperturedepthbutton = nullptr;
    QPushButton* Slitpropertiesbutton = nullptr;
    QPushButton* Slitdepthbutton = nullptr;
    QCheckBox* CbPlotLeakTL = nullptr;
    QCheckBox* CBApertureleakonly = nullptr;
    QCheckBox* cbplotleakTL2 = nullptr;
    QCheckBox* CBSlitleakonly = nullptr;
    QToolButton* Slithelpspeedbutton = nullptr;
    QLabel* Apertureleakarealabel = nullptr;
    QLabel* Aperturepanelarealabel = nullptr;
    QLabel* Slitleakarealabel = nullptr;
    QLabel* Slitpanelarealabel = nullptr;
    TFmLeakPicture* FmLeakPicture = nullptr;

  private:
    void Build(QWidget* window);
    // The leak's lengths with the decimals given (radius, aperture depth, slit depth, slit
    // height, slit length), and page `page` turned to without its change handler.
    void ShowLeakLengths(const std::array<int, 5>& decimals, int page);
    // Runs a handler of the page through the window's guard.
    void Handle(const std::function<void()>& handler) { host_.RunGuarded(handler); }

    TConstruction& construction_;
    const TDisplayUnits& units_;
    const TInterfaceTexts& texts_;
    const TLoadedLists& lists_;
    const TDialogServices& dialogs_;
    const TProgramOptions& options_;
    TPageHost& host_;
    DepthOfConstruction depthOfConstruction_;
};
