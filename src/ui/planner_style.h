// The planner's visual style: Fusion with a light palette and the compact combo boxes of the series
// panels, whose narrowest boxes (45 px) must still show a three-digit height beside their arrow.
#pragma once

#include <QFont>
#include <QProxyStyle>

namespace kv {

class PlannerStyle : public QProxyStyle {
public:
    // Over Fusion; nullptr when the platform lacks it.
    static PlannerStyle* Create();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;

private:
    using QProxyStyle::QProxyStyle;
};

// The forms' small font: Tahoma of 11 pixels, or a face of its width where Tahoma is missing (the wider
// default face cuts the longer article names in the series panels' boxes).
QFont PlannerDialogFont();

}  // namespace kv
