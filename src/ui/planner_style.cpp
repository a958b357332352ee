// The planner's visual style.
#include "ui/planner_style.h"

#include <QStyleFactory>
#include <QStyleOptionComboBox>

namespace kv {
namespace {

// Fusion gives the drop-down button some 20 px and the text two more on either side, which leaves a
// 45 px box 18 px for "229". The arrow needs no more than 13 px.
constexpr int kArrowWidth = 13;
constexpr int kFrame = 2;

}  // namespace

PlannerStyle* PlannerStyle::Create() {
    QStyle* fusion = QStyleFactory::create("Fusion");
    return fusion ? new PlannerStyle(fusion) : nullptr;
}

QRect PlannerStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                   const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || combo == nullptr || combo->editable)
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect r = option->rect;
    switch (sub) {
        case SC_ComboBoxArrow:
            return visualRect(
                option->direction, r,
                QRect(r.right() - kArrowWidth - kFrame + 1, r.top(), kArrowWidth + kFrame, r.height()));
        case SC_ComboBoxEditField:
            return visualRect(option->direction, r,
                              r.adjusted(kFrame, kFrame, -(kArrowWidth + kFrame + 1), -kFrame));
        default:
            return QProxyStyle::subControlRect(control, option, sub, widget);
    }
}

QFont PlannerDialogFont() {
    QFont font;
    font.setFamilies({"Tahoma", "Liberation Sans", "Arial"});
    font.setPixelSize(11);
    return font;
}

}  // namespace kv
