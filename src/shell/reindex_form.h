#pragma once

#include <QDialog>

class QCheckBox;

namespace shell {

struct Context;

// `rein`, "Переиндексация база". The database server keeps its own indexes, so the button
// only records the request in the journal and remembers the restore box in `chhh`; the
// form stays open until "Выход" or Esc.
class ReindexForm final : public QDialog {
public:
    explicit ReindexForm(Context& ctx, QWidget* parent = nullptr);

private:
    void reindex();

    Context& ctx_;
    QCheckBox* restore_;
};

// The menu's `rein`: the clean-up before a top-level form, then the form.
void openReindexForm(Context& ctx);

}  // namespace shell
