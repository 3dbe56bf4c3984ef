// The pdehost script format: what parses and what is refused, with the line.
#include <gtest/gtest.h>

#include "Script.h"

using pdehost::Command;
using pdehost::parseScript;

TEST(Script, ParsesCommandsQuotesAndBlocks) {
  std::vector<Command> cmds;
  std::string error;
  ASSERT_TRUE(parseScript("# setup\n"
                          "select 101 2   # pick Best\n"
                          "type 103 \"a \\\"b\\\" c\"\n"
                          "\n"
                          "modal \"Setup\"\n"
                          "  type 201 3\n"
                          "  modal\n"
                          "    alert 1\n"
                          "  end\n"
                          "  click 202\n"
                          "end\n"
                          "click 104\n",
                          &cmds, &error))
      << error;
  // Only top-level commands count: select, type, modal and click make 4. The outer modal holds
  // type, modal and click, its 3 block entries, and the inner modal holds just the alert.
  ASSERT_EQ(cmds.size(), 4u);
  EXPECT_EQ(cmds[0].verb, "select");
  EXPECT_EQ(cmds[0].line, 2);
  EXPECT_EQ(cmds[1].args[1], "a \"b\" c");
  EXPECT_EQ(cmds[2].verb, "modal");
  EXPECT_EQ(cmds[2].args[0], "Setup");
  ASSERT_EQ(cmds[2].block.size(), 3u);
  EXPECT_EQ(cmds[2].block[1].block.size(), 1u);
  EXPECT_EQ(cmds[3].line, 12);
}

TEST(Script, BadLinesNameTheLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"click 1\nfrobnicate 2\n", "line 2: unknown command \"frobnicate\""},
      {"select 101\n", "line 1: select: missing argument"},
      {"select abc 1\n", "line 1: select: \"abc\" is not a view tag"},
      {"click 1 2\n", "line 1: click: too many arguments"},
      {"check 102 maybe\n", "line 1: check: \"maybe\" is not on, off, 1 or 0"},
      {"type 103 \"open\n", "line 1: unterminated quote"},
      {"type 103 ab\"c\n", "line 1: quote inside a word"},
      {"end\n", "line 1: \"end\" without \"modal\""},
      {"modal\nclick 1\n", "line 3: \"modal\" block not closed with \"end\""},
      {"close\n", "line 1: \"close\" is only allowed inside \"modal\""},
      {"modal\npanel 1\nend\n", "line 2: \"panel\" is not allowed inside \"modal\""},
      {"step 106 sideways\n", "line 1: step: \"sideways\" is not up or down"},
      {"open maybe\n", "line 1: open: \"maybe\" is not ok or cancel"},
      {"slide 5 fast\n", "line 1: slide: \"fast\" is not a number"},
      {"dump 101 102\n", "line 1: dump: too many arguments"},
  };
  for (const Case& c : cases) {
    std::vector<Command> cmds;
    std::string error;
    EXPECT_FALSE(parseScript(c.script, &cmds, &error)) << c.script;
    EXPECT_EQ(error, c.error) << c.script;
    // A refused script hands back no commands, so a caller cannot run the good lines that came
    // before the bad one.
    EXPECT_TRUE(cmds.empty());
  }
}

// Nesting, repeat counts and snapshot scales are bounded: a deep nest once
// overflowed the stack, a huge count recorded a refusal and a beep per step
// until memory ran out, a huge scale became a picture size no int holds.
TEST(Script, LimitsNestingRepeatCountsAndScales) {
  std::vector<Command> cmds;
  std::string error;
  std::string deep, nest;
  for (int i = 0; i < 100000; ++i) deep += "modal\n";
  for (int i = 0; i < 100000; ++i) deep += "end\n";
  EXPECT_FALSE(parseScript(deep, &cmds, &error));
  EXPECT_EQ(error, "line 17: \"modal\" blocks nested deeper than 16");
  // Each pass wraps the text so far in one more modal, so the loop ends exactly at the deepest
  // nest allowed. The next line adds the largest count, 100000, and the largest scale, 64, to show
  // that the limits themselves are accepted.
  for (int i = 0; i < pdehost::kMaxModalDepth; ++i) nest = "modal\n" + nest + "end\n";
  EXPECT_TRUE(parseScript(nest + "step 7 up 100000\nbackspace 8 100000\nsnapshot 0 a.png 64\n", &cmds, &error))
      << error;

  // These values lie outside the limits, some of them just outside: 100001 and 0 for counts, 0 for
  // scales. For nan every ordered comparison is false, so a check written as "at or below 0, or
  // above 64" would let it pass; the range has to be tested as what is accepted. The trailing
  // letter in "2x" must refuse the whole word, not leave a 2.
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"step 106 up 999999999\n", "line 1: step: count 999999999 is not between 1 and 100000"},
      {"step 106 down 100001\n", "line 1: step: count 100001 is not between 1 and 100000"},
      {"step 106 up 0\n", "line 1: step: count 0 is not between 1 and 100000"},
      {"modal\n  backspace 5 -3\nend\n", "line 2: backspace: count -3 is not between 1 and 100000"},
      // A scale is refused by its value before anything turns it into a size.
      {"snapshot 0 a.png 1e300\n", "line 1: snapshot: scale 1e300 is not a number above 0 and at most 64"},
      {"snapshot 0 a.png inf\n", "line 1: snapshot: scale inf is not a number above 0 and at most 64"},
      {"snapshot 0 a.png nan\n", "line 1: snapshot: scale nan is not a number above 0 and at most 64"},
      {"snapshot 0 a.png 1e12\n", "line 1: snapshot: scale 1e12 is not a number above 0 and at most 64"},
      {"snapshot 0 a.png 0\n", "line 1: snapshot: scale 0 is not a number above 0 and at most 64"},
      {"snapshot 0 a.png -2\n", "line 1: snapshot: scale -2 is not a number above 0 and at most 64"},
      {"snapshot 0 a.png 2x\n", "line 1: snapshot: scale 2x is not a number above 0 and at most 64"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(parseScript(c.script, &cmds, &error)) << c.script;
    EXPECT_EQ(error, c.error) << c.script;
  }
}
