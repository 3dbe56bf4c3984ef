// The trimmer window: base long side, limits, defaults, presets and saving.

#include <gtest/gtest.h>

#include <algorithm>

#include "Harness.h"
#include "PPDSupport.h"

namespace {

using zor::ui::TextField;

// The ASSERT ends this helper only; the calling test goes on after a refused mark, with the
// failure recorded.
void Mark(Harness& h, const char* option, const char* choice) {
  ASSERT_TRUE(h.host.willChangePPDOptionKeyValue(option, choice)) << option << "=" << choice;
}

// The tag must belong to a text field of this window: the cast result is used without a check.
std::string Text(zor::ui::Window& w, int tag) {
  return dynamic_cast<TextField*>(w.viewWithTag(tag))->currentText();
}

// L is the long side in points; the mm values are tenths of a millimetre and the inch values
// hundredths of an inch, all for half of L. For 1191: 1191 / 72 * 25.4 / 2 = 210.1 mm, so hmm is
// 2101, the limits are 200 and 20 less (1901, 2081) and the default 80 less (2021).
struct LCase {
  const char* signature;
  const char* sigSize;
  const char* pageSize;
  double L;
  int hmm, mmMin, mmMax, hin, inMin, inMax, defMM, defIn;
};
class TrimmerLongSide : public ::testing::TestWithParam<LCase> {};
TEST_P(TrimmerLongSide, LimitsAndDefaults) {
  const auto& c = GetParam();
  Harness h;
  Mark(h, "PageSize", c.pageSize);
  Mark(h, "ZRSignature", c.signature);
  Mark(h, "ZRSigSize", c.sigSize);
  auto* w = h.panel->getTrimmerWnd();
  std::string mmShown, inchDefault;
  // The steps are queued first because ActivateWindow plays them while the window is open; the two
  // strings are filled once it returns. The millimetre field is read before the switch to inches,
  // the inch field after Default has filled it.
  QueueSteps({Do([&](zor::ui::Window& win) { mmShown = Text(win, fp::kTrimMMField); }),
              Click(fp::kTrimInchRadio), Click(fp::kTrimDefault),
              Do([&](zor::ui::Window& win) { inchDefault = Text(win, fp::kTrimInchField); }),
              Click(fp::kTrimCancel)});
  w->ActivateWindow();
  EXPECT_EQ(w->longSide(), c.L);
  EXPECT_EQ(w->halfMM(), c.hmm);
  EXPECT_EQ(w->mmMin(), c.mmMin);
  EXPECT_EQ(w->mmMax(), c.mmMax);
  EXPECT_EQ(w->halfInch(), c.hin);
  EXPECT_EQ(w->inchMin(), c.inMin);
  EXPECT_EQ(w->inchMax(), c.inMax);
  EXPECT_EQ(w->halfMM() - 80, c.defMM);
  // The default comes from the unrounded half, so its distance from hin varies: 850 - 819 is 31,
  // but 717 - 685 is 32.
  EXPECT_EQ(w->defaultInch(), c.defIn);
  char buf[32];
  // Turns the stored integer into the field's text: 2021 gives "202.1". The inch text below pads
  // to two digits, so 605 would give "6.05" and not "6.5".
  snprintf(buf, sizeof buf, "%d.%d", c.defMM / 10, c.defMM % 10);
  EXPECT_EQ(mmShown, buf);
  snprintf(buf, sizeof buf, "%d.%02d", c.defIn / 100, c.defIn % 100);
  EXPECT_EQ(inchDefault, buf);
}
INSTANTIATE_TEST_SUITE_P(
    Table, TrimmerLongSide,
    ::testing::Values(
        // A3 signature; A4 signature snapped to 1191.
        LCase{"Booklet", "A3", "A4", 1191, 2101, 1901, 2081, 827, 748, 819, 2021, 796},
        LCase{"Booklet", "A4", "A4", 1191, 2101, 1901, 2081, 827, 748, 819, 2021, 796},
        LCase{"Booklet", "DL", "A4", 1224, 2159, 1959, 2139, 850, 771, 842, 2079, 819},
        LCase{"Booklet", "LT", "A4", 1224, 2159, 1959, 2139, 850, 771, 842, 2079, 819},
        LCase{"Booklet", "B4", "A4", 1032, 1820, 1620, 1800, 717, 638, 709, 1740, 685},
        // No booklet: the page's own long side, not snapped.
        LCase{"None", "A4", "A4", 842, 1485, 1285, 1465, 585, 506, 577, 1405, 553},
        LCase{"None", "A4", "Letter", 792, 1397, 1197, 1377, 550, 471, 542, 1317, 519},
        // Signature size from a tray: the paper, snapped; 1000 matches no row.
        LCase{"Booklet", "SigTray3", "Letter", 1224, 2159, 1959, 2139, 850, 771, 842, 2079, 819},
        LCase{"Booklet", "SigTray3", "246.94x352.78mm", 1224, 2159, 1959, 2139, 850, 771, 842,
              2079, 819}));

TEST(PFTrimmerWnd, RegionalSettingChoosesTheFallbackBase) {
  Harness h;
  Mark(h, "PageSize", "246.94x352.78mm");
  Mark(h, "ZRSignature", "Booklet");
  Mark(h, "ZRSigSize", "SigTray3");
  Mark(h, "ZRRegionalPaperSetting", "Metric");
  auto* w = h.panel->getTrimmerWnd();
  // Works out the base without opening the window. The same page, signature and tray give 1224 in
  // the table's last row; the Metric mark alone moves the result to 1191.
  w->GetTrimmerPaperSize();
  EXPECT_EQ(w->longSide(), 1191);
}

TEST(PFTrimmerWnd, RangeLabelAndStoredShift) {
  // With false the panel is not opened yet, so the stored shift and the marks are in place when
  // open() restores from them.
  Harness h("finishing-m15.ppd", false);
  h.set("TrimmerMMShiftTicket", "100");
  Mark(h, "ZRSignature", "Booklet");
  Mark(h, "ZRSigSize", "DL");
  h.open();
  std::string label, mm, inch;
  QueueSteps({Do([&](zor::ui::Window& win) {
                label = win.viewWithTag(fp::kTrimMMRange)->title();
                mm = Text(win, fp::kTrimMMField);
                inch = Text(win, fp::kTrimInchField);
              }),
              Click(fp::kTrimCancel)});
  h.panel->getTrimmerWnd()->ActivateWindow();
  // Size DL has a long side of 1224 and a half of 215.9 mm: 20 mm and 2 mm less give the range.
  // The stored shift of 100 is 10 mm, so the field shows 205.9, or 8.11 inch.
  EXPECT_EQ(label, "Cutting size (195.9 - 213.9 mm):");
  EXPECT_EQ(mm, "205.9");
  EXPECT_EQ(inch, "8.11");
  h.save();
  // Cancel drops nothing that was restored: the shift is saved as it came, with the cutting size
  // worked out from it, 2159 - 100 = 2059.
  EXPECT_EQ(h.get("TrimmerMMShiftTicket"), "100");
  EXPECT_EQ(h.get("TrimmerMMCuttingSizeTicket"), "2059");
}

TEST(PFTrimmerWnd, InchesChosenAtTheDefaultSavesTheDefaultShift) {
  Harness h("finishing-m15.ppd", false);
  h.set("TrimmerMMShiftTicket", "100");
  Mark(h, "ZRSignature", "Booklet");
  Mark(h, "ZRSigSize", "DL");
  h.open();
  // Default must replace the stored 100 before the switch to inches; the switch then carries over
  // the default, not the old shift.
  QueueSteps({Click(fp::kTrimDefault), Click(fp::kTrimInchRadio), Click(fp::kTrimOK)});
  h.panel->getTrimmerWnd()->ActivateWindow();
  h.save();
  // Both sides hold the same default: 80 tenths of a millimetre, and 8.50 - 8.19 = 0.31 inch,
  // saved as 31.
  EXPECT_EQ(h.get("TrimmerMMShiftTicket"), "80");
  EXPECT_EQ(h.get("TrimmerMMCuttingSizeTicket"), "2079");
  EXPECT_EQ(h.get("TrimmerInchesRadioTicket"), "1");
  EXPECT_EQ(h.get("TrimmerInchesTextEditTicket"), "31");
}

// Inches chosen: the hidden millimetre side follows the inch entry, so the
// saved millimetre shift and cutting size are the inch entry's.
TEST(PFTrimmerWnd, InchEntryMovesTheMillimetreShift) {
  Harness h;
  Mark(h, "ZRSignature", "Booklet");
  Mark(h, "ZRSigSize", "DL");
  h.click("ZRTrimming");
  std::string mm;
  QueueSteps({Click(fp::kTrimInchRadio), Type(fp::kTrimInchField, "7.9"),
              Do([&](zor::ui::Window& w) { mm = Text(w, fp::kTrimMMField); }),
              Click(fp::kTrimOK)});
  h.panel->getTrimmerWnd()->ActivateWindow();
  // 7.9 * 25.4 = 200.66, shown as 200.7. The saved values follow: 850 - 790 = 60 for inches, 2159
  // - 2007 = 152 for millimetres.
  EXPECT_EQ(mm, "200.7");
  h.save();
  EXPECT_EQ(h.get("TrimmerInchesTextEditTicket"), "60");
  EXPECT_EQ(h.get("TrimmerMMShiftTicket"), "152");
  EXPECT_EQ(h.get("TrimmerMMCuttingSizeTicket"), "2007");
  const auto info = h.panel->summaryInfo();
  const auto& order = info.displayOrder;
  ASSERT_EQ(std::count(order.begin(), order.end(), "Trimmer Cutting Size"), 1);
  EXPECT_EQ(info.values.at("Trimmer Cutting Size"), "7.90 inch");
}

TEST(PFTrimmerWnd, EntryRulesAndCancelCopies) {
  Harness h;
  Mark(h, "ZRSignature", "Booklet");
  Mark(h, "ZRSigSize", "DL");
  // A refused OK leaves the window open, so the next entry can be typed into it. 300 lies above
  // the range; 208 is accepted and closes the window, with a shift of 2159 - 2080 = 79.
  QueueSteps({Type(fp::kTrimMMField, "20.55"), Click(fp::kTrimOK),
              Type(fp::kTrimMMField, "300"), Click(fp::kTrimOK),
              Type(fp::kTrimMMField, "208"), Click(fp::kTrimOK)});
  h.panel->getTrimmerWnd()->ActivateWindow();
  // Must hold before the first alert is read by index.
  ASSERT_EQ(zor::ui::alerts().size(), 2u);
  EXPECT_EQ(zor::ui::alerts()[0].informativeText, "Enter a cutting size from 195.9 to 213.9.");
  h.save();
  EXPECT_EQ(h.get("TrimmerMMShiftTicket"), "79");
  // Changes dropped by Cancel: the next opening shows the previous values.
  std::string mm;
  // Changes the value by typing and by the stepper, since Cancel has to undo both.
  QueueSteps({Type(fp::kTrimMMField, "200"), Step(fp::kTrimMMStepper, true), Click(fp::kTrimCancel)});
  h.panel->getTrimmerWnd()->ActivateWindow();
  QueueSteps({Do([&](zor::ui::Window& w) { mm = Text(w, fp::kTrimMMField); }), Click(fp::kTrimCancel)});
  h.panel->getTrimmerWnd()->ActivateWindow();
  EXPECT_EQ(mm, "208.0");
  h.save();
  EXPECT_EQ(h.get("TrimmerMMShiftTicket"), "79");
}

TEST(PFTrimmerWnd, InchFieldRules) {
  Harness h;
  Mark(h, "ZRSignature", "Booklet");
  Mark(h, "ZRSigSize", "DL");
  // A decimal point needs a digit on both sides: ".8" and "8." each raise an alert, while "8" is
  // accepted without a point.
  QueueSteps({Click(fp::kTrimInchRadio), Type(fp::kTrimInchField, ".8"), Click(fp::kTrimOK),
              Type(fp::kTrimInchField, "8."), Click(fp::kTrimOK),
              Type(fp::kTrimInchField, "8"), Click(fp::kTrimOK)});
  h.panel->getTrimmerWnd()->ActivateWindow();
  EXPECT_EQ(zor::ui::alerts().size(), 2u);
  h.save();
  EXPECT_EQ(h.get("TrimmerInchesTextEditTicket"), "50");  // 8.50 - 8.00
}

TEST(PFTrimmerWnd, CustomPageAndMalformedCodesNeverGoNegative) {
  Harness h("finishing-oddsizes.ppd");
  // Marks the option in the PPD itself, not through the host as Mark does. The result is the
  // number of conflicts, so 0 means there are none.
  ASSERT_EQ(ppdMarkOption(h.host.ppdFile(), "PageSize", "Custom.600x1000"), 0);
  auto* w = h.panel->getTrimmerWnd();
  w->GetTrimmerPaperSize();
  EXPECT_GT(w->longSide(), 0);  // the page format's own long side
  EXPECT_EQ(w->longSide(), 792);
  Mark(h, "PageSize", "A4");
  Mark(h, "ZRSignature", "Booklet");
  Mark(h, "ZRSigSize", "A4");  // code without brackets
  w->GetTrimmerPaperSize();
  EXPECT_EQ(w->longSide(), 1191);
  Mark(h, "ZRSigSize", "A3");  // an overlong number
  w->GetTrimmerPaperSize();
  EXPECT_EQ(w->longSide(), 1191);
  h.save();
  EXPECT_GT(std::stoi(h.get("TrimmerMMCuttingSizeTicket")), 0);
}

}  // namespace

namespace {

// "%%" becomes a single "%", while "%d", "%n" and "%x" come out as they went in.
TEST(TranslatedTexts, AreNeverFormats) {
  // Only the placeholders are filled; printf conversions stay as text.
  EXPECT_EQ(fp::FillPlaceholders("from %@ to %@ (%d%n%x) 100%%", {"1.0", "2.0"}),
            "from 1.0 to 2.0 (%d%n%x) 100%");
  // A placeholder with no value left becomes empty text, so only the two blanks follow the "a".
  EXPECT_EQ(fp::FillPlaceholders("%s %s %s", {"a"}), "a  ");
  EXPECT_EQ(fp::SaturatingAtoi("99999999999"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so the smallest int has no
  // literal of its own.
  EXPECT_EQ(fp::SaturatingAtoi("-99999999999"), -2147483647 - 1);
  // Blanks in front are skipped and reading stops at the first character that is no digit.
  EXPECT_EQ(fp::SaturatingAtoi(" 12abc"), 12);
}

}  // namespace
