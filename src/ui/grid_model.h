#pragma once

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include <memory>

namespace ui {

// Puts `next` on `view` in place of the model `held` keeps, in the order that never leaves
// the view on a freed model: the view takes the new model first, then the old model and the
// selection model the view made for it (a view never deletes that one) go.
template <class Model>
Model& rebindModel(QAbstractItemView& view, std::unique_ptr<Model>& held, std::unique_ptr<Model> next)
{
    QItemSelectionModel* oldSelection = view.selectionModel();
    view.setModel(next.get());
    held = std::move(next);
    delete oldSelection;
    return *held;
}

}  // namespace ui
