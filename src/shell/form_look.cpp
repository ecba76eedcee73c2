/*
 * Raises a form's own font by its variant's extra points, so a second call on the same form would
 * enlarge it again.
 */
#include "shell/form_look.h"

#include <QFont>
#include <QWidget>

namespace shell {

int extraTypePoints(FormVariant variant)
{
    switch (variant) {
    case FormVariant::Plain: return 0;
    case FormVariant::Q: return 1;
    case FormVariant::Z: return 2;
    }
    return 0;
}

void applyVariantType(QWidget* form, FormVariant variant)
{
    const int extra = extraTypePoints(variant);
    // pointSizeF is -1 for a font sized in pixels.
    if (extra == 0 || form->font().pointSizeF() <= 0)
        return;
    QFont f = form->font();
    f.setPointSizeF(f.pointSizeF() + extra);
    form->setFont(f);
}

}  // namespace shell
