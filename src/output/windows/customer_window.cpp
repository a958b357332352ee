// The customer window.
#include "output/windows/customer_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/qt_widget_kit.h"

namespace kv {
namespace {

QString Text(int row) {
    return QString::fromStdString(KundenfensterText(row));
}

// Row texts of the window's table.
constexpr int kTitle = 0, kPrompt = 1, kFirstLine = 2, kKundennummer = 8, kDiscount = 9, kLiefertermin = 10;

}  // namespace

TCustomerwin::TCustomerwin(QWidget* parent) : QDialog(parent) {
    setFixedSize(479, 267);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont arial("Arial");
    arial.setPointSize(8);
    setFont(arial);
    QFont gross("Arial");
    gross.setPointSize(10);
    Label_Aufforderung = new QLabel(this);
    QFont fett = gross;
    fett.setBold(true);
    Label_Aufforderung->setFont(fett);
    Label_Aufforderung->setGeometry(8, 8, 300, 17);
    Label_kundennummer = new QLabel(this);
    Label_kundennummer->setFont(gross);
    Label_kundennummer->setGeometry(312, 8, 160, 17);
    Edit_kundennummer = new QLineEdit(this);
    Edit_kundennummer->setGeometry(312, 26, 160, 21);
    // Labels and Edits are used from index 1, matching Komission. Rows stand 24 apart, from y = 52
    // for the first to y = 172 for the sixth, with each label 2 lower than its edit.
    for (int i = 1; i <= 6; ++i) {
        const int y = 52 + (i - 1) * 24;
        Labels[i] = new QLabel(this);
        Labels[i]->setFont(gross);
        Labels[i]->setGeometry(8, y + 2, 130, 17);
        Edits[i] = new QLineEdit(this);
        Edits[i]->setGeometry(142, y, 329, 21);
    }
    LLiefertermin = new QLabel(this);
    LLiefertermin->setGeometry(8, 200, 150, 17);
    ELiefertermin = new QLineEdit(this);
    ELiefertermin->setGeometry(8, 218, 120, 21);
    Label_discount1 = new QLabel(this);
    Label_discount1->setFont(gross);
    Label_discount1->setGeometry(142, 200, 100, 17);
    Edit_Discount1 = new QLineEdit("0", this);
    Edit_Discount1->setGeometry(142, 218, 29, 21);
    Label7 = new QLabel("Code", this);
    Label7->setFont(gross);
    Label7->setGeometry(250, 220, 40, 17);
    Edit_Code = new QLineEdit(this);
    Edit_Code->setFont(gross);
    Edit_Code->setGeometry(292, 218, 50, 21);
    Button1 = new QPushButton("OK", this);
    Button1->setGeometry(396, 232, 75, 25);
    // As the default button it also takes Enter from the edits, so Enter ends in accept() and then
    // in done().
    Button1->setDefault(true);
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { accept(); });
    // textChanged also fires when the program sets the text, so the check runs while FormShow
    // fills the code edit, not only when the user types.
    connect(Edit_Code, &QLineEdit::textChanged, this,
            [this](const QString& code) { ShowDiscount(CustomerCodeShowsDiscount(code.toStdString())); });
}

// Hiding leaves the edit's text as it is, and FormClose reads it whether it is visible or not.
void TCustomerwin::ShowDiscount(bool Visible) {
    Edit_Discount1->setVisible(Visible);
    Label_discount1->setVisible(Visible);
}

void TCustomerwin::FormShow() {
    const TKundenEingaben e = CustomerFormShow();
    setWindowTitle(Text(kTitle));
    Label_Aufforderung->setText(Text(kPrompt));
    for (int i = 1; i <= 6; ++i) Labels[i]->setText(Text(kFirstLine + i - 1));
    Label_kundennummer->setText(Text(kKundennummer));
    Label_discount1->setText(Text(kDiscount));
    LLiefertermin->setText(Text(kLiefertermin));
    for (int i = 1; i <= 6; ++i) Edits[i]->setText(Q(e.Komission[i]));
    // The seventh Komission entry belongs to this edit, outside the loop over the six lines.
    // FormClose uses the same index, so the two must change together.
    ELiefertermin->setText(Q(e.Komission[7]));
    Edit_kundennummer->setText(Q(e.Kundennummer));
    Edit_Code->setText(Q(e.Code));
    Edit_Discount1->setText(Q(e.Discount));
    // After the code edit was emptied, whose check would hide a discount that is set.
    ShowDiscount(e.DiscountVisible);
    // The pair stays hidden but the edit is still filled above. FormClose reads it back, so the
    // stored value passes through the window instead of being replaced by an empty one.
    ELiefertermin->hide();
    LLiefertermin->hide();
}

void TCustomerwin::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    // Every show loads the values afresh, so a window used again does not display what was typed
    // before unless that was stored.
    FormShow();
    Edits[1]->setFocus();
}

// Gathers the edits into a fresh set, the reverse of FormShow, and hands it over in one call.
// Nothing is checked here: the texts go on as typed, the discount included.
void TCustomerwin::FormClose() {
    TKundenEingaben e;
    for (int i = 1; i <= 6; ++i) e.Komission[i] = Edits[i]->text().toStdString();
    e.Komission[7] = ELiefertermin->text().toStdString();
    e.Kundennummer = Edit_kundennummer->text().toStdString();
    e.Discount = Edit_Discount1->text().toStdString();
    CustomerFormClose(e);
}

// Storing has to come before QDialog::done, which hides the window and would make the visibility
// test fail. A call while the window is not visible stores nothing, so a second one after closing
// does not store again.
void TCustomerwin::done(int result) {
    // OK, Enter, Escape and the close box all end here, and all store.
    if (isVisible()) FormClose();
    QDialog::done(result);
}

}  // namespace kv
