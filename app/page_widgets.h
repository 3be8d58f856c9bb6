#pragma once

// The kinds of control the pages of the main window hold, declared for the pages'
// headers; a page's source includes the ones it makes.

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabBar;
class QTabWidget;
class QToolButton;
class QWidget;
class TRadioGroup;
class TSpinButton;
