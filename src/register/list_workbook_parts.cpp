/*
 * Supplies the XML parts of an .xlsx package and the two texts that enclose the sheet's rows, for
 * either layout. The macros are string literals pasted together at compile time, so that a part
 * with no variable text is a single QByteArrayLiteral. The parts depend on one another through
 * names and numbers: relation ids and targets, part names, the sheet name, and the cell formats
 * that planOf() gives by position in the list written by styles(). sheetHead() leaves the
 * sheetData element open, the rows follow it, and sheetTail() closes it. Nothing is kept between
 * calls.
 */
#include "register/list_workbook_parts.h"

namespace reg::list_parts {

namespace {

// Has to be the very first bytes of a part, since XML allows not even a blank before its
// declaration. It promises UTF-8, so the Cyrillic and Asian names in the literals below must be
// compiled to UTF-8 bytes as well.
#define XML_DECLARATION "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
// Shared by workbook() and appProperties(), so that both give the same name. It goes into the XML
// unescaped, once as an attribute value, so a new name must not hold a bare ampersand, less-than
// sign or double quote. Excel also limits a sheet name to 31 characters, of which this one takes
// 18.
#define SHEET_NAME "Список сотрудников"

// A font, a thin frame and the centred, wrapped alignment as cell formats refer to them.
#define FONT(bold, size)                                                                        \
    "<font>" bold "<sz val=\"" size "\"/><color theme=\"1\"/><name val=\"Calibri\"/><family val=\"2\"/>" \
    "<scheme val=\"minor\"/></font>"
// With wrapText a long department or position continues on further lines of its own cell instead
// of being cut off at the next filled one.
#define CENTRED "<alignment horizontal=\"center\" vertical=\"center\" wrapText=\"1\"/>"
// `font` is passed in quotes, as "2", because it is pasted between string literals. It counts from
// 0 in the fonts list that styles() writes for the layout, so the same index can mean another font
// in the other layout. borderId 1 is the thin frame, the second border of stylesMiddle.
#define FRAMED_CENTRED(font) \
    "<xf numFmtId=\"0\" fontId=\"" font "\" fillId=\"0\" borderId=\"1\" xfId=\"0\" applyFont=\"1\" applyBorder=\"1\" " \
    "applyAlignment=\"1\">" CENTRED "</xf>"
// borderId 0 is the empty border of stylesMiddle, so the text is centred and wrapped but gets no
// frame.
#define CENTRED_ONLY(font) \
    "<xf numFmtId=\"0\" fontId=\"" font "\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\" applyAlignment=\"1\">" \
    CENTRED "</xf>"
// Without an alignment the text is not wrapped, starts at the left and can run on over empty cells
// to its right, which suits a long title or total line.
#define FONT_ONLY(font) "<xf numFmtId=\"0\" fontId=\"" font "\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"

// The style sheet is cut where the layouts differ: the fonts go between this piece and
// stylesMiddle, the cell formats between stylesMiddle and stylesEnd. The format fixes this order
// of elements, so the pieces cannot change places.
const char* const stylesStart =
    XML_DECLARATION "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
// Excel reserves the first two fills for "none" and "gray125", so a fill added for the list would
// have to come third, as index 2. The borders are 0 for no frame and 1 for the thin one. The
// single cellStyleXfs entry is the one that xfId 0 in the cell formats points to.
const char* const stylesMiddle =
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/>"
    "</fill></fills><borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border><border>"
    "<left style=\"thin\"><color auto=\"1\"/></left><right style=\"thin\"><color auto=\"1\"/></right>"
    "<top style=\"thin\"><color auto=\"1\"/></top><bottom style=\"thin\"><color auto=\"1\"/></bottom><diagonal/>"
    "</border></borders><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
    "</cellStyleXfs>";
// The xfId of the Normal style is again the single cellStyleXfs entry in stylesMiddle, whose font
// 0 is thereby the workbook's default font.
const char* const stylesEnd =
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles><dxfs count=\"0\"/>"
    "<tableStyles count=\"0\" defaultTableStyle=\"TableStyleMedium9\" defaultPivotStyle=\"PivotStyleLight16\"/>"
    "</styleSheet>";
// Has to stay first in the cellXfs list of both layouts: a cell that names no format takes number
// 0.
#define PLAIN_XF "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"

// The default namespace declared here covers the rows too, so their elements are written without a
// prefix.
const char* const sheetStart =
    XML_DECLARATION "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
// workbookViewId 0 refers to the single workbookView in workbook(). The default height, in points,
// holds for rows that state none of their own.
const char* const sheetView =
    "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
// Both arguments are quoted literals. Columns count from 1 here, unlike SheetPlan::titleColumn,
// and min equals max, so one entry sets one column: COLUMN("2", "8.7109375") is the width of
// column B.
#define COLUMN(n, width) "<col min=\"" n "\" max=\"" n "\" width=\"" width "\" customWidth=\"1\"/>"
// The margins are in inches and shared by both layouts. In the sheet they have to come after
// mergeCells and printOptions and before pageSetup, as sheetTail() places them.
#define MARGINS \
    "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"

}  // namespace

// The values follow the field order of SheetPlan. The formats are positions in the cellXfs list of
// styles() for the same layout, so moving a format there means changing its number here. For the
// office suite header row 2 is the sheet's row 3, the title takes format 1 (bold 11, centred),
// header and data 2 (size 9, framed), `below` 3 (size 9, centred, no frame), the total 4 (bold
// 11), and title column 0 is A.
SheetPlan planOf(ListSheetLayout layout)
{
    // The office suite's header and data cells share one format, as they look alike.
    if (layout == ListSheetLayout::OfficeSuite)
        return {2, 1, 2, 2, 3, 4, 0};
    // Header row 4 is the sheet's row 5 and title column 1 is B. The title takes format 1 (bold
    // 14), the header 2 (bold 12, framed), the data 3 (regular 12, framed) and the total 4 (bold
    // 12, centred).
    return {4, 1, 2, 3, 0, 4, 1};
}

// Tells a reader the kind of each part, by extension for the relation files and by full name for
// the six overrides. The default for xml says no more than "some XML", so a part added to the
// package needs its own Override here as well as a relation.
QByteArray contentTypes()
{
    // Part names start with a slash and count from the package root, while the relations give
    // theirs relative: /xl/styles.xml here is styles.xml in workbookRelations(). No shared string
    // table is listed, so the cells' texts have to stand in the sheet itself.
    return QByteArrayLiteral(
        XML_DECLARATION
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
        "ContentType=\"application/xml\"/><Override PartName=\"/docProps/app.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/><Override "
        "PartName=\"/docProps/core.xml\" ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/><Override "
        "PartName=\"/xl/theme/theme1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.theme+xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/><Override "
        "PartName=\"/xl/worksheets/sheet1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>");
}

// The way into the package: a reader finds the workbook through the officeDocument relation, not
// by guessing its file name.
QByteArray packageRelations()
{
    // Ids must differ within this list, but workbookRelations() is a list of its own and can use
    // rId1 to rId3 again. The targets count from the package root.
    return QByteArrayLiteral(
        XML_DECLARATION
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
        "Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"xl/workbook.xml\"/><Relationship Id=\"rId2\" "
        "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
        "Target=\"docProps/core.xml\"/><Relationship Id=\"rId3\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" "
        "Target=\"docProps/app.xml\"/></Relationships>");
}

// The sizes count entries: one heading pair makes a vector of 2, its name and its number, and the
// one sheet name a vector of 1.
QByteArray appProperties()
{
    // A second sheet would change the number after "Worksheets", the size and entries of
    // TitlesOfParts, and the sheets in workbook() together.
    return QByteArrayLiteral(
        XML_DECLARATION
        "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
        "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\"><Application>Microsoft "
        "Excel</Application><DocSecurity>0</DocSecurity><ScaleCrop>false</ScaleCrop><HeadingPairs><vt:vector "
        "size=\"2\" baseType=\"variant\"><vt:variant><vt:lpstr>Worksheets</vt:lpstr></vt:variant><vt:variant>"
        "<vt:i4>1</vt:i4></vt:variant></vt:vector></HeadingPairs><TitlesOfParts><vt:vector size=\"1\" "
        "baseType=\"lpstr\"><vt:lpstr>" SHEET_NAME "</vt:lpstr></vt:vector></TitlesOfParts><Company></Company>"
        "<LinksUpToDate>false</LinksUpToDate><SharedDoc>false</SharedDoc><HyperlinksChanged>false</HyperlinksChanged>"
        "<AppVersion>12.0000</AppVersion></Properties>");
}

// The same moment is given as the time of creation and of the last change; author and last editor
// stay empty.
QByteArray coreProperties(const QDateTime& created)
{
    // The Z is plain text in the format, not a zone that Qt works out, so it is true only because
    // of toUTC() before it: 15:30 at UTC+3 becomes 12:30:00Z. An invalid `created` would leave
    // both dates empty.
    const QByteArray when = created.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toLatin1();
    // The text is cut at the two places where the date goes in; both dates need the xsi:type
    // attribute, and so the xsi and dcterms namespaces declared at the top.
    return QByteArrayLiteral(
               XML_DECLARATION
               "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
               "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
               "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
               "<dc:creator></dc:creator><cp:lastModifiedBy></cp:lastModifiedBy><dcterms:created "
               "xsi:type=\"dcterms:W3CDTF\">")
           + when + QByteArrayLiteral("</dcterms:created><dcterms:modified xsi:type=\"dcterms:W3CDTF\">") + when
           + QByteArrayLiteral("</dcterms:modified></cp:coreProperties>");
}

// The sheet's r:id is looked up in workbookRelations(), where rId1 leads to worksheets/sheet1.xml.
// If the two ids part, the workbook opens without its sheet or not at all.
QByteArray workbook()
{
    // fullCalcOnLoad has formulas worked out on opening, whatever results are stored beside them.
    return QByteArrayLiteral(
        XML_DECLARATION
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><fileVersion appName=\"xl\" "
        "lastEdited=\"4\" lowestEdited=\"4\" rupBuild=\"4505\"/><workbookPr defaultThemeVersion=\"124226\"/>"
        "<bookViews><workbookView xWindow=\"240\" yWindow=\"15\" windowWidth=\"16095\" windowHeight=\"9660\"/>"
        "</bookViews><sheets><sheet name=\"" SHEET_NAME "\" sheetId=\"1\" r:id=\"rId1\"/></sheets><calcPr "
        "calcId=\"124519\" fullCalcOnLoad=\"1\"/></workbook>");
}

// Targets here count from the folder of workbook.xml, so theme/theme1.xml means
// /xl/theme/theme1.xml in contentTypes().
QByteArray workbookRelations()
{
    // Theme and styles are found by the type of their relation; of these ids, rId1 is the one
    // workbook() refers to.
    return QByteArrayLiteral(
        XML_DECLARATION
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
        "Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme\" "
        "Target=\"theme/theme1.xml\"/><Relationship Id=\"rId3\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
        "Target=\"styles.xml\"/></Relationships>");
}

// Excel's default theme, which the fonts' colour refers to.
QByteArray theme()
{
    // The fonts are tied to this part twice: by colour, and by the "minor" scheme, whose Latin
    // typeface is the Calibri that FONT names, so a change of typeface concerns both places. The
    // fill, line, effect and background lists hold three entries each, the least the format
    // accepts. phClr stands for the colour of whatever object uses the style.
    return QByteArrayLiteral(
    XML_DECLARATION
    "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"Office Theme\">"
    "<a:themeElements><a:clrScheme name=\"Office\"><a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/>"
    "</a:dk1><a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:lt1><a:dk2><a:srgbClr val=\"1F497D\"/>"
    "</a:dk2><a:lt2><a:srgbClr val=\"EEECE1\"/></a:lt2><a:accent1><a:srgbClr val=\"4F81BD\"/></a:accent1>"
    "<a:accent2><a:srgbClr val=\"C0504D\"/></a:accent2><a:accent3><a:srgbClr val=\"9BBB59\"/></a:accent3>"
    "<a:accent4><a:srgbClr val=\"8064A2\"/></a:accent4><a:accent5><a:srgbClr val=\"4BACC6\"/></a:accent5>"
    "<a:accent6><a:srgbClr val=\"F79646\"/></a:accent6><a:hlink><a:srgbClr val=\"0000FF\"/></a:hlink>"
    "<a:folHlink><a:srgbClr val=\"800080\"/></a:folHlink></a:clrScheme><a:fontScheme name=\"Office\">"
    "<a:majorFont><a:latin typeface=\"Cambria\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/>"
    "<a:font script=\"Jpan\" typeface=\"ＭＳ Ｐゴシック\"/><a:font script=\"Hang\" typeface=\"맑은 고딕\"/>"
    "<a:font script=\"Hans\" typeface=\"宋体\"/><a:font script=\"Hant\" typeface=\"新細明體\"/>"
    "<a:font script=\"Arab\" typeface=\"Times New Roman\"/><a:font script=\"Hebr\" typeface=\"Times New Roman\"/>"
    "<a:font script=\"Thai\" typeface=\"Tahoma\"/><a:font script=\"Ethi\" typeface=\"Nyala\"/>"
    "<a:font script=\"Beng\" typeface=\"Vrinda\"/><a:font script=\"Gujr\" typeface=\"Shruti\"/>"
    "<a:font script=\"Khmr\" typeface=\"MoolBoran\"/><a:font script=\"Knda\" typeface=\"Tunga\"/>"
    "<a:font script=\"Guru\" typeface=\"Raavi\"/><a:font script=\"Cans\" typeface=\"Euphemia\"/>"
    "<a:font script=\"Cher\" typeface=\"Plantagenet Cherokee\"/>"
    "<a:font script=\"Yiii\" typeface=\"Microsoft Yi Baiti\"/>"
    "<a:font script=\"Tibt\" typeface=\"Microsoft Himalaya\"/><a:font script=\"Thaa\" typeface=\"MV Boli\"/>"
    "<a:font script=\"Deva\" typeface=\"Mangal\"/><a:font script=\"Telu\" typeface=\"Gautami\"/>"
    "<a:font script=\"Taml\" typeface=\"Latha\"/><a:font script=\"Syrc\" typeface=\"Estrangelo Edessa\"/>"
    "<a:font script=\"Orya\" typeface=\"Kalinga\"/><a:font script=\"Mlym\" typeface=\"Kartika\"/>"
    "<a:font script=\"Laoo\" typeface=\"DokChampa\"/><a:font script=\"Sinh\" typeface=\"Iskoola Pota\"/>"
    "<a:font script=\"Mong\" typeface=\"Mongolian Baiti\"/><a:font script=\"Viet\" typeface=\"Times New Roman\"/>"
    "<a:font script=\"Uigh\" typeface=\"Microsoft Uighur\"/></a:majorFont><a:minorFont>"
    "<a:latin typeface=\"Calibri\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/>"
    "<a:font script=\"Jpan\" typeface=\"ＭＳ Ｐゴシック\"/><a:font script=\"Hang\" typeface=\"맑은 고딕\"/>"
    "<a:font script=\"Hans\" typeface=\"宋体\"/><a:font script=\"Hant\" typeface=\"新細明體\"/>"
    "<a:font script=\"Arab\" typeface=\"Arial\"/><a:font script=\"Hebr\" typeface=\"Arial\"/>"
    "<a:font script=\"Thai\" typeface=\"Tahoma\"/><a:font script=\"Ethi\" typeface=\"Nyala\"/>"
    "<a:font script=\"Beng\" typeface=\"Vrinda\"/><a:font script=\"Gujr\" typeface=\"Shruti\"/>"
    "<a:font script=\"Khmr\" typeface=\"DaunPenh\"/><a:font script=\"Knda\" typeface=\"Tunga\"/>"
    "<a:font script=\"Guru\" typeface=\"Raavi\"/><a:font script=\"Cans\" typeface=\"Euphemia\"/>"
    "<a:font script=\"Cher\" typeface=\"Plantagenet Cherokee\"/>"
    "<a:font script=\"Yiii\" typeface=\"Microsoft Yi Baiti\"/>"
    "<a:font script=\"Tibt\" typeface=\"Microsoft Himalaya\"/><a:font script=\"Thaa\" typeface=\"MV Boli\"/>"
    "<a:font script=\"Deva\" typeface=\"Mangal\"/><a:font script=\"Telu\" typeface=\"Gautami\"/>"
    "<a:font script=\"Taml\" typeface=\"Latha\"/><a:font script=\"Syrc\" typeface=\"Estrangelo Edessa\"/>"
    "<a:font script=\"Orya\" typeface=\"Kalinga\"/><a:font script=\"Mlym\" typeface=\"Kartika\"/>"
    "<a:font script=\"Laoo\" typeface=\"DokChampa\"/><a:font script=\"Sinh\" typeface=\"Iskoola Pota\"/>"
    "<a:font script=\"Mong\" typeface=\"Mongolian Baiti\"/><a:font script=\"Viet\" typeface=\"Arial\"/>"
    "<a:font script=\"Uigh\" typeface=\"Microsoft Uighur\"/></a:minorFont></a:fontScheme>"
    "<a:fmtScheme name=\"Office\"><a:fillStyleLst><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
    "<a:gradFill rotWithShape=\"1\"><a:gsLst><a:gs pos=\"0\"><a:schemeClr val=\"phClr\"><a:tint val=\"50000\"/>"
    "<a:satMod val=\"300000\"/></a:schemeClr></a:gs><a:gs pos=\"35000\"><a:schemeClr val=\"phClr\">"
    "<a:tint val=\"37000\"/><a:satMod val=\"300000\"/></a:schemeClr></a:gs><a:gs pos=\"100000\">"
    "<a:schemeClr val=\"phClr\"><a:tint val=\"15000\"/><a:satMod val=\"350000\"/></a:schemeClr></a:gs>"
    "</a:gsLst><a:lin ang=\"16200000\" scaled=\"1\"/></a:gradFill><a:gradFill rotWithShape=\"1\"><a:gsLst>"
    "<a:gs pos=\"0\"><a:schemeClr val=\"phClr\"><a:shade val=\"51000\"/><a:satMod val=\"130000\"/></a:schemeClr>"
    "</a:gs><a:gs pos=\"80000\"><a:schemeClr val=\"phClr\"><a:shade val=\"93000\"/><a:satMod val=\"130000\"/>"
    "</a:schemeClr></a:gs><a:gs pos=\"100000\"><a:schemeClr val=\"phClr\"><a:shade val=\"94000\"/>"
    "<a:satMod val=\"135000\"/></a:schemeClr></a:gs></a:gsLst><a:lin ang=\"16200000\" scaled=\"0\"/>"
    "</a:gradFill></a:fillStyleLst><a:lnStyleLst><a:ln w=\"9525\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\">"
    "<a:solidFill><a:schemeClr val=\"phClr\"><a:shade val=\"95000\"/><a:satMod val=\"105000\"/></a:schemeClr>"
    "</a:solidFill><a:prstDash val=\"solid\"/></a:ln><a:ln w=\"25400\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\">"
    "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill><a:prstDash val=\"solid\"/></a:ln>"
    "<a:ln w=\"38100\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\"><a:solidFill><a:schemeClr val=\"phClr\"/>"
    "</a:solidFill><a:prstDash val=\"solid\"/></a:ln></a:lnStyleLst><a:effectStyleLst><a:effectStyle>"
    "<a:effectLst><a:outerShdw blurRad=\"40000\" dist=\"20000\" dir=\"5400000\" rotWithShape=\"0\">"
    "<a:srgbClr val=\"000000\"><a:alpha val=\"38000\"/></a:srgbClr></a:outerShdw></a:effectLst>"
    "</a:effectStyle><a:effectStyle><a:effectLst>"
    "<a:outerShdw blurRad=\"40000\" dist=\"23000\" dir=\"5400000\" rotWithShape=\"0\"><a:srgbClr val=\"000000\">"
    "<a:alpha val=\"35000\"/></a:srgbClr></a:outerShdw></a:effectLst></a:effectStyle><a:effectStyle>"
    "<a:effectLst><a:outerShdw blurRad=\"40000\" dist=\"23000\" dir=\"5400000\" rotWithShape=\"0\">"
    "<a:srgbClr val=\"000000\"><a:alpha val=\"35000\"/></a:srgbClr></a:outerShdw></a:effectLst><a:scene3d>"
    "<a:camera prst=\"orthographicFront\"><a:rot lat=\"0\" lon=\"0\" rev=\"0\"/></a:camera>"
    "<a:lightRig rig=\"threePt\" dir=\"t\"><a:rot lat=\"0\" lon=\"0\" rev=\"1200000\"/></a:lightRig></a:scene3d>"
    "<a:sp3d><a:bevelT w=\"63500\" h=\"25400\"/></a:sp3d></a:effectStyle></a:effectStyleLst>"
    "<a:bgFillStyleLst><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill><a:gradFill rotWithShape=\"1\">"
    "<a:gsLst><a:gs pos=\"0\"><a:schemeClr val=\"phClr\"><a:tint val=\"40000\"/><a:satMod val=\"350000\"/>"
    "</a:schemeClr></a:gs><a:gs pos=\"40000\"><a:schemeClr val=\"phClr\"><a:tint val=\"45000\"/>"
    "<a:shade val=\"99000\"/><a:satMod val=\"350000\"/></a:schemeClr></a:gs><a:gs pos=\"100000\">"
    "<a:schemeClr val=\"phClr\"><a:shade val=\"20000\"/><a:satMod val=\"255000\"/></a:schemeClr></a:gs>"
    "</a:gsLst><a:path path=\"circle\"><a:fillToRect l=\"50000\" t=\"-80000\" r=\"50000\" b=\"180000\"/></a:path>"
    "</a:gradFill><a:gradFill rotWithShape=\"1\"><a:gsLst><a:gs pos=\"0\"><a:schemeClr val=\"phClr\">"
    "<a:tint val=\"80000\"/><a:satMod val=\"300000\"/></a:schemeClr></a:gs><a:gs pos=\"100000\">"
    "<a:schemeClr val=\"phClr\"><a:shade val=\"30000\"/><a:satMod val=\"200000\"/></a:schemeClr></a:gs>"
    "</a:gsLst><a:path path=\"circle\"><a:fillToRect l=\"50000\" t=\"50000\" r=\"50000\" b=\"50000\"/></a:path>"
    "</a:gradFill></a:bgFillStyleLst></a:fmtScheme></a:themeElements><a:objectDefaults/>"
    "<a:extraClrSchemeLst/></a:theme>\n");
}

// Fonts and cell formats are referred to by position, so a new entry belongs at the end of its
// list and the written `count` has to grow with it. Inserting one earlier would shift the numbers
// used by the macros' arguments and by planOf().
QByteArray styles(ListSheetLayout layout)
{
    // Fonts: 0 is regular 11, 1 bold 11, 2 regular 9. A data cell, for example, has format 2 from
    // planOf(), which is FRAMED_CENTRED("2"), size 9 in a thin frame.
    if (layout == ListSheetLayout::OfficeSuite)
        return stylesStart
               + QByteArrayLiteral("<fonts count=\"3\">" FONT("", "11") FONT("<b/>", "11") FONT("", "9") "</fonts>")
               + stylesMiddle
               + QByteArrayLiteral("<cellXfs count=\"5\">" PLAIN_XF CENTRED_ONLY("1") FRAMED_CENTRED("2")
                                       CENTRED_ONLY("2") FONT_ONLY("1") "</cellXfs>")
               + stylesEnd;
    // Fonts: 0 is regular 11, 1 bold 14, 2 bold 12, 3 regular 12. Header and data are both framed
    // but differ in weight, so they take two formats, 2 and 3.
    return stylesStart
           + QByteArrayLiteral("<fonts count=\"4\">" FONT("", "11") FONT("<b/>", "14") FONT("<b/>", "12") FONT("", "12")
                                   "</fonts>")
           + stylesMiddle
           + QByteArrayLiteral("<cellXfs count=\"5\">" PLAIN_XF FONT_ONLY("1") FRAMED_CENTRED("2") FRAMED_CENTRED("3")
                                   CENTRED_ONLY("2") "</cellXfs>")
           + stylesEnd;
}

// The extent stands before the rows, so the caller has to know the last row before it writes the
// first. The elements are appended in the order the format demands: sheetPr, dimension, views,
// columns, data.
QByteArray sheetHead(ListSheetLayout layout, int lastRow)
{
    const bool suite = layout == ListSheetLayout::OfficeSuite;
    QByteArray head = sheetStart;
    // Without fitToPage the fitToHeight in sheetTail() would have no effect. The Excel layout
    // leaves it out, because it prints at a fixed scale instead.
    if (suite)
        head += "<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>";
    // `lastRow` counts from 0 and the sheet from 1: 30 gives A1:J31 for the office suite. Excel's
    // extent starts at row 2, where its title stands, and still at column A, as the rows below
    // begin there.
    head += (suite ? "<dimension ref=\"A1:J" : "<dimension ref=\"A2:J") + QByteArray::number(lastRow + 1) + "\"/>";
    head += sheetView;
    // Ten entries, one for each text of a ListSheetRow; a further column would also change the J
    // in the extent above and in the merged title.
    if (suite)
        head += QByteArrayLiteral("<cols>" COLUMN("1", "6") COLUMN("2", "11.28515625") COLUMN("3", "32.28515625")
                                      COLUMN("4", "24.42578125") COLUMN("5", "24.42578125") COLUMN("6", "16.5703125")
                                          COLUMN("7", "16.5703125") COLUMN("8", "16.5703125")
                                              COLUMN("9", "16.5703125") COLUMN("10", "16.5703125") "</cols>");
    else
        head += QByteArrayLiteral("<cols>" COLUMN("1", "7.7109375") COLUMN("2", "8.7109375") COLUMN("3", "25.7109375")
                                      COLUMN("4", "24.7109375") COLUMN("5", "24.7109375") COLUMN("6", "15.7109375")
                                          COLUMN("7", "15.7109375") COLUMN("8", "15.7109375")
                                              COLUMN("9", "15.7109375") COLUMN("10", "15.7109375") "</cols>");
    // Left open on purpose of the rows that follow; sheetTail() begins with the closing tag.
    head += "<sheetData>";
    return head;
}

// The text is complete only after sheetHead() of the same layout, since fitToHeight here relies on
// fitToPage there.
QByteArray sheetTail(ListSheetLayout layout)
{
    // A merged range shows its top left cell, so the title has to be in A1, which is title column
    // 0 in planOf(). Paper size 9 is A4. fitToHeight 0 leaves the number of pages downwards open,
    // while the width, not given, defaults to one page.
    if (layout == ListSheetLayout::OfficeSuite)
        return QByteArrayLiteral("</sheetData><mergeCells count=\"1\"><mergeCell ref=\"A1:J1\"/></mergeCells>" MARGINS
                                 "<pageSetup paperSize=\"9\" fitToHeight=\"0\" orientation=\"landscape\"/></worksheet>");
    // No cells are merged: the title starts in B2 and runs on over the empty cells beside it.
    // gridLines prints the sheet's grid as well as the cells' own frames.
    return QByteArrayLiteral("</sheetData><printOptions gridLines=\"1\"/>" MARGINS
                             "<pageSetup paperSize=\"9\" scale=\"75\" orientation=\"landscape\"/></worksheet>");
}

}  // namespace reg::list_parts
