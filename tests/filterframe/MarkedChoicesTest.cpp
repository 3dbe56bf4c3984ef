// The PPD's choices as CUPS marks them for a job: the PPD's defaults (the
// queue's copy of the PPD), then the job's options; and the readers of a
// PPD option read them so, while CUPS's own options stay as the job gave
// them; and the job's colour decided from them.
#include <gtest/gtest.h>

#include <string>

#include "CommonSource/FilterFrame/FilterJob.h"
#include "CommonSource/FilterFrame/JobColor.h"
#include "CommonSource/FilterFrame/PpdAttr.h"
#include "CommonSource/FilterFrame/k15/EditionK15.h"
#include "FilterTestUtil.h"
#include "TestJob.h"

namespace {

using fftest::TestJob;

// A colour mode, a Boolean, a length that takes a custom value and CUPS's
// collate option; `colorDefault` is the queue's default colour mode.
std::string ChoicesPPD(const fftest::TempDir& dir, const std::string& colorDefault, const std::string& name) {
  // The lines are appended to the base fixture. ZRShift needs its Custom choice together with the
  // CustomZRShift and ParamCustomZRShift lines for a value such as Custom.12mm to count as a
  // choice. Two PPDs made in one folder need different names, or they share one path.
  return fftest::MakePPD(dir,
                         "*OpenUI *ZRColorMode/Color Mode: PickOne\n*DefaultZRColorMode: " + colorDefault +
                             "\n*ZRColorMode Color/Color: \"\"\n*ZRColorMode Black/Black: \"\"\n"
                             "*CloseUI: *ZRColorMode\n"
                             "*OpenUI *ZRPunch/Punch: Boolean\n*DefaultZRPunch: False\n"
                             "*ZRPunch True/On: \"\"\n*ZRPunch False/Off: \"\"\n*CloseUI: *ZRPunch\n"
                             "*OpenUI *ZRShift/Shift: PickOne\n*DefaultZRShift: 5mm\n"
                             "*ZRShift 5mm/5 mm: \"\"\n*ZRShift Custom/Custom: \"\"\n*CloseUI: *ZRShift\n"
                             "*CustomZRShift True: \"\"\n*ParamCustomZRShift Length/Length: 1 points 0 100\n"
                             "*OpenUI *Collate/Collate: Boolean\n*DefaultCollate: False\n"
                             "*Collate True/On: \"\"\n*Collate False/Off: \"\"\n*CloseUI: *Collate\n",
                         name);
}

TEST(MarkedChoices, DefaultsThenTheJobsOptions) {
  fftest::TempDir dir;
  const std::string color = ChoicesPPD(dir, "Color", "color.ppd");
  const std::string black = ChoicesPPD(dir, "Black", "black.ppd");  // the queue's default edited
  // A row's choice is null exactly where inPPD is false. byJob tells a default from a request even
  // when the choice is the same: on color.ppd, no options and "ZRColorMode=Color" both find Color,
  // but only the second has byJob true. A refused value such as Sepia leaves byJob false.
  struct {
    const char* name;
    std::string ppd, options;
    const char* keyword;
    bool inPPD;
    const char* choice;  // null: none
    bool byJob;
  } cases[] = {
      {"left out: the PPD's default", color, "", "ZRColorMode", true, "Color", false},
      {"the queue's default", black, "", "ZRColorMode", true, "Black", false},
      {"the job's choice over the queue's default", black, "ZRColorMode=Color", "ZRColorMode", true, "Color", true},
      {"name and choice in any case, the choice as the PPD names it", color, "zrcolormode=BLACK", "ZRColorMode",
       true, "Black", true},
      {"the keyword in any case", color, "", "zrcolormode", true, "Color", false},
      {"a value that is no choice: the default stands", color, "ZRColorMode=Sepia", "ZRColorMode", true, "Color",
       false},
      {"the job's choice equal to the default", color, "ZRColorMode=Color", "ZRColorMode", true, "Color", true},
      {"a Boolean left out", color, "", "ZRPunch", true, "False", false},
      {"a Boolean as CUPS's options write it", color, "ZRPunch=true", "ZRPunch", true, "True", true},
      {"a custom value keeps the job's text", color, "ZRShift=Custom.12mm", "ZRShift", true, "Custom.12mm", true},
      {"CUPS's collate marks the PPD's Collate", color, "collate=true", "Collate", true, "True", true},
      {"an option the PPD lacks", color, "ZRStaple=1Staple", "ZRStaple", false, nullptr, false},
      {"no PPD", "", "ZRColorMode=Black", "ZRColorMode", false, nullptr, false},
  };
  for (const auto& c : cases) {
    // The checks below don't stop the loop when they fail, so the trace is what ties a failure to
    // its row.
    SCOPED_TRACE(c.name);
    // The variable outlives a row, so a row without a PPD has to remove it or it would run with
    // the PPD of the row before.
    if (c.ppd.empty()) unsetenv("PPD");
    else setenv("PPD", c.ppd.c_str(), 1);
    // A new job for each row keeps one row's marks from reaching the next.
    TestJob job(kEditionK15, c.options);
    OpenFilterPPD(*job);
    const MarkedChoices::Choice found = job->ppdChoices.Find(c.keyword);
    EXPECT_EQ(found.inPPD, c.inPPD);
    // EXPECT_STREQ compares text, letter case included, and accepts null, which equals only null.
    // So "zrcolormode=BLACK" must come back as "Black", and the rows without a choice need no
    // branch of their own.
    EXPECT_STREQ(found.choice, c.choice);
    EXPECT_EQ(found.byJob, c.byJob);
  }
  // The environment belongs to the whole process, so a later test would otherwise inherit this
  // setting.
  unsetenv("PPD");
}

// The marks live apart from the job's options: CUPS's own options are read
// as the job gave them, and a closed PPD leaves no choice behind.
TEST(MarkedChoices, ApartFromTheJobsOptions) {
  fftest::TempDir dir;
  // setenv copies the text, so the temporary string may go at the end of the statement. The folder
  // is declared before the job and so is destroyed after it.
  setenv("PPD", ChoicesPPD(dir, "Color", "color.ppd").c_str(), 1);
  TestJob job(kEditionK15, "collate=false");
  OpenFilterPPD(*job);
  // The spelling shows which source is read: the mark has the PPD's "False", while the option
  // further down keeps the job's "false".
  EXPECT_STREQ(job->ppdChoices.Find("Collate").choice, "False");
  EXPECT_EQ(job->pageOptions.collation, PageOptions::Collation::NoCollate);
  EXPECT_STREQ(job->options.Get("collate"), "false");
  // The job is still alive and PPD still names the file, so the lookup that follows shows that
  // closing alone drops the marks.
  CloseFilterPPD(*job);
  EXPECT_FALSE(job->ppdChoices.Find("ZRColorMode").inPPD);
  unsetenv("PPD");
}

// The job's colour, decided once from the colour mode's marked choice and
// the PPD's ColorDevice: what the render-mode and colour-mode lines and the
// decomposition's halftone lines read.
TEST(JobColor, DecidedOnceFromTheMarkedChoice) {
  fftest::TempDir dir;
  // An empty device leaves the ColorDevice line out, which is a third state beside True and False:
  // both device flags then stay false.
  auto ppd = [&dir](const std::string& device, const std::string& colorDefault, const std::string& name) {
    return fftest::MakePPD(dir,
                           (device.empty() ? "" : "*ColorDevice: " + device + "\n") +
                               "*OpenUI *ZRColorMode/Color Mode: PickOne\n*DefaultZRColorMode: " + colorDefault +
                               "\n*ZRColorMode Color/Color: \"\"\n*ZRColorMode Black/Black: \"\"\n"
                               "*ZRColorMode Auto/Auto: \"\"\n*CloseUI: *ZRColorMode\n",
                           name);
  };
  const std::string color = ppd("", "Color", "color.ppd");
  const std::string black = ppd("", "Black", "black.ppd");
  const std::string autoMode = ppd("", "Auto", "auto.ppd");
  const std::string colorDevice = ppd("True", "Color", "device.ppd");
  const std::string monoDevice = ppd("False", "Color", "mono.ppd");
  // With no ZRColorMode in the PPD there is nothing to mark, so the job's raw text decides: Color
  // gives Color, and Auto gives Grayscale, where a PPD that lists Auto gives NoLine.
  const std::string noOption = fftest::MakePPD(dir, "*ColorDevice: False\n", "nooption.ppd");
  // This is a copy, so kEditionK15 keeps its own setting for the other rows, and the two editions
  // differ in this one field.
  FilterEdition fromPPD = kEditionK15;
  fromPPD.colorDefaultsFromPPD = true;
  using Mode = JobColor::Mode;
  // With defaultsFromPPD, ColorDevice replaces the option's default: color.ppd, whose default is
  // Color but which names no device, gives Color without the flag and Grayscale with it. A choice
  // made by the job still wins, and the device flags don't follow it: Black on device.ppd is
  // Grayscale with colorDevice true.
  struct {
    const char* name;
    bool defaultsFromPPD;
    std::string ppd, options;
    Mode mode;
    bool colorDevice, monochromeDevice;
  } cases[] = {
      {"the queue's default colour", false, color, "", Mode::Color, false, false},
      {"the queue's default black", false, black, "", Mode::Grayscale, false, false},
      {"the job's choice over the default", false, black, "ZRColorMode=Color", Mode::Color, false, false},
      {"a value that is no choice: the default stands", false, black, "ZRColorMode=Sepia", Mode::Grayscale, false,
       false},
      {"another choice of the PPD: no line", false, autoMode, "", Mode::NoLine, false, false},
      {"no such option: the job's value", false, noOption, "ZRColorMode=Color", Mode::Color, false, true},
      {"no such option, another value: grayscale", false, noOption, "ZRColorMode=Auto", Mode::Grayscale, false,
       true},
      {"no PPD, nothing asked", false, "", "", Mode::Grayscale, false, false},
      {"defaults from the PPD: a colour device", true, colorDevice, "", Mode::Color, true, false},
      {"defaults from the PPD: a monochrome device", true, monoDevice, "", Mode::Grayscale, false, true},
      {"defaults from the PPD: no device said", true, color, "", Mode::Grayscale, false, false},
      {"defaults from the PPD: the job's own choice", true, colorDevice, "ZRColorMode=Black", Mode::Grayscale,
       true, false},
      {"defaults from the PPD: no option, nothing asked", true, noOption, "", Mode::Grayscale, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.ppd.empty()) unsetenv("PPD");
    else setenv("PPD", c.ppd.c_str(), 1);
    TestJob job(c.defaultsFromPPD ? fromPPD : kEditionK15, c.options);
    // Nothing else runs before the checks, so the colour must be settled when this call returns,
    // also when there is no PPD.
    OpenFilterPPD(*job);
    EXPECT_EQ(job->color.mode, c.mode);
    EXPECT_EQ(job->color.colorDevice, c.colorDevice);
    EXPECT_EQ(job->color.monochromeDevice, c.monochromeDevice);
  }
  // The last row leaves PPD naming a file in this test's temporary folder, which later tests must
  // not pick up.
  unsetenv("PPD");
}

}  // namespace
