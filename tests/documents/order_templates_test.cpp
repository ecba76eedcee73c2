// The heading block of our unified order templates as the 2004 forms draw it: the boxed
// "Код" stands over the column of code boxes (the form's OKUD code under it), not over
// the "Форма по ОКУД" captions, and its row has a cell for every column of the grid.

#include "documents/engine/document.h"
#include "documents/engine/template_store.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using documents::engine::Format;

struct OrderTemplate {
    const char* name;
    const char* okud;
};

const OrderTemplate orderTemplates[] = {
    {"t1", "0301001"}, {"t5", "0301004"}, {"t6", "0301005"}, {"t8", "0301006"},
    {"t9", "0301022"}, {"t11", "0301026"}, {"okl", ""},
};

TEST(OrderTemplates, CodeHeadingStandsOverTheColumnOfCodes)
{
    for (const OrderTemplate& t : orderTemplates) {
        for (Format format : {Format::Odf, Format::Ooxml}) {
            SCOPED_TRACE(std::string(t.name) + (format == Format::Odf ? " odt" : " docx"));
            QString error;
            auto doc = documents::engine::openTemplate(QString::fromLatin1(t.name), format, &error);
            ASSERT_TRUE(doc) << error.toStdString();
            int table = 0, row = 0, column = 0;
            for (int tb = 1; tb <= doc->tableCount() && !table; ++tb) {
                for (int r = 1; r <= doc->rowCount(tb) && !table; ++r) {
                    for (int c = 1; c <= doc->columnCount(tb, r); ++c) {
                        if (doc->cellText(tb, c, r).trimmed() == QStringLiteral("Код")) {
                            table = tb, row = r, column = c;
                            break;
                        }
                    }
                }
            }
            ASSERT_GT(table, 0) << "no heading Код";
            EXPECT_EQ(doc->columnCount(table, row), doc->columnCount(table, row + 1));
            EXPECT_EQ(column, doc->columnCount(table, row + 1)) << "Код is not over the last column";
            // The salary order is no unified form: its first code is the OKPO.
            EXPECT_EQ(doc->cellText(table, column - 1, row + 1).trimmed(),
                      *t.okud ? QStringLiteral("Форма по ОКУД") : QStringLiteral("по ОКПО"));
            if (*t.okud) {
                EXPECT_EQ(doc->cellText(table, column, row + 1).trimmed(), QString::fromLatin1(t.okud));
            }
        }
    }
}

}  // namespace
