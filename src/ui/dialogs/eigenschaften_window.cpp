// The element properties dialog window.
#include "ui/dialogs/eigenschaften_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kv {
namespace {

// Shows the element properties as a view of model_, which holds the chosen property, the two lists
// and the message texts. Each user action goes to the model first; Refresh then copies the model's
// state into the controls, since one choice can change the others. A show event restarts the model
// and sets the captions before the first Refresh, and Zeigen blocks until the dialog is closed.
// The names below stand in the order of the TEigenschaft values, which count from 1.
constexpr const char* kRadioNames[kEigenschaftCount] = {
    "RB_Farbe", "RB_Front", "RB_Griff", "RB_Hoehe", "RB_Tiefe", "RB_Tuerenart", "RB_Spiegel", "RB_Sockel"};

void FillList(QListWidget& list, const std::vector<TEigenschaftEintrag>& entries, int index) {
    // clear() and setCurrentRow() change the current row and would otherwise report it as if the
    // user had chosen an entry.
    const QSignalBlocker blocker(&list);
    list.clear();
    for (const TEigenschaftEintrag& entry : entries) list.addItem(QString::fromStdString(entry.text));
    // Comes after the filling, because clear() drops the current row. An index of -1 leaves no row
    // current.
    list.setCurrentRow(index);
}

}  // namespace

TForm_Eigenschaften::TForm_Eigenschaften() {
    setObjectName("Form_Eigenschaften");
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName("RadioGroup1");
    auto* radioLayout = new QVBoxLayout(RadioGroup1);
    for (int m = 1; m <= kEigenschaftCount; ++m) {
        // A reference to the array's slot, so the assignment below stores the button there.
        // Property m lies at m - 1: the first, m = 1, in radios_[0].
        QRadioButton*& radio = radios_[static_cast<std::size_t>(m - 1)];
        radio = new QRadioButton(RadioGroup1);
        radio->setObjectName(kRadioNames[m - 1]);
        radioLayout->addWidget(radio);
        // clicked does not fire on setChecked, so Refresh can set the button without coming back
        // here. m is captured by value, as the loop variable is gone when the click comes.
        connect(radio, &QRadioButton::clicked, this, [this, m] {
            model_.ModusClick(static_cast<TEigenschaft>(m));
            Refresh();
        });
    }
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName("ListBox2");
    LB_Info1 = new QLabel(this);
    LB_Info1->setObjectName("LB_Info1");
    LB_Info2 = new QLabel(this);
    LB_Info2->setObjectName("LB_Info2");
    // currentRowChanged also covers moves with the arrow keys, but it fires on changes made by
    // code too; refreshing_ keeps those away from the model.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (refreshing_) return;
        model_.ListBox1Click(row);
        Refresh();
    });
    connect(ListBox2, &QListWidget::currentRowChanged, this, [this](int row) {
        if (refreshing_) return;
        model_.ListBox2Click(row);
        Refresh();
    });
    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameShape(QFrame::StyledPanel);
    LB_Error = new QLabel(panel);
    LB_Error->setObjectName("LB_Error");
    LB_Error->setWordWrap(true);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(LB_Error);
    // Keeps room for about three lines of text, so the panel has its height even while the message
    // is empty.
    panel->setMinimumHeight(3 * fontMetrics().height() + 12);
    Bn_Doit = new QPushButton(this);
    Bn_Doit->setObjectName("Bn_Doit");
    Bn_Close = new QPushButton(this);
    Bn_Close->setObjectName("Bn_Close");
    // The dialog stays open after this, and Refresh shows what the model now holds, its message
    // included.
    connect(Bn_Doit, &QPushButton::clicked, this, [this] {
        model_.Bn_DoitClick();
        Refresh();
    });
    connect(Bn_Close, &QPushButton::clicked, this, &QDialog::accept);

    auto* lists = new QGridLayout;
    lists->addWidget(LB_Info1, 0, 0);
    lists->addWidget(LB_Info2, 0, 1);
    lists->addWidget(ListBox1, 1, 0);
    lists->addWidget(ListBox2, 1, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(RadioGroup1);
    top->addLayout(lists, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Bn_Doit);
    buttons->addWidget(Bn_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    resize(560, 400);
}

int TForm_Eigenschaften::Zeigen() {
    return exec();
}

void TForm_Eigenschaften::showEvent(QShowEvent* event) {
    // Must come first: the captions and controls below show the state that this call leaves in the
    // model.
    model_.FormShow();
    SetCaptions();
    Refresh();
    QDialog::showEvent(event);
}

void TForm_Eigenschaften::SetCaptions() {
    setWindowTitle(QString::fromStdString(EigenschaftenText(TEigenschaftenText::Caption)));
    RadioGroup1->setTitle(QString::fromStdString(EigenschaftenText(TEigenschaftenText::WasAendern)));
    for (int m = 1; m <= kEigenschaftCount; ++m)
        radios_[static_cast<std::size_t>(m - 1)]->setText(
            QString::fromStdString(EigenschaftRadioCaption(static_cast<TEigenschaft>(m))));
    Bn_Doit->setText(QString::fromStdString(EigenschaftenText(TEigenschaftenText::Bn_Doit)));
    Bn_Close->setText(QString::fromStdString(EigenschaftenText(TEigenschaftenText::Bn_Close)));
}

void TForm_Eigenschaften::Refresh() {
    // Stays set until the last line. An early return in between would leave both lists deaf to the
    // user, as their handlers skip the model while it is true.
    refreshing_ = true;
    // The property must lie between 1 and kEigenschaftCount, since its value less one is the
    // index. Checking one button clears the others in the group box.
    radios_[static_cast<std::size_t>(static_cast<int>(model_.Modus()) - 1)]->setChecked(true);
    FillList(*ListBox1, model_.ListBox1(), model_.ListBox1Index());
    FillList(*ListBox2, model_.ListBox2(), model_.ListBox2Index());
    // The second list is filled even when hidden, so it is never out of step with the model when
    // it appears.
    ListBox2->setVisible(model_.ListBox2Visible());
    LB_Info1->setText(QString::fromStdString(model_.LB_Info1()));
    LB_Info2->setText(QString::fromStdString(model_.LB_Info2()));
    LB_Error->setText(QString::fromStdString(model_.LB_Error()));
    refreshing_ = false;
}

}  // namespace kv
