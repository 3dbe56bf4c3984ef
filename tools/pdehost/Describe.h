#pragma once
// `pdehost --describe`: what a bundle's panels and windows hold, for people
// who write scripts. From the nibs: each panel view and window with its nib
// id and title, and every view with its kind, tag and title or outlet name.
// With a PPD, the panels the bundle offers for it: which windows open from
// which of their buttons and choices, found by driving the controls (each
// window's run then finds no answer and ends as Cancel, as a user closing
// it would).

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Runner.h"

namespace pdehost {

// The title a window has when it opens, from its nib id and the nib's
// title.
using WindowTitle = std::function<std::string(const std::string& id, const std::string& nibTitle)>;

// Lists every nib in the bundle's resource folder, each window by the title
// titleOf gives it. False with *why when a nib cannot be read.
bool describeNibs(std::ostream& out, const std::string& resourcesPath, const WindowTitle& titleOf,
                  std::string* why);

// Lists the windows each panel opens: those each push button opens, those
// each choice (a pop-up item, a check box, a radio button) opens at once,
// and those a push button opens only after a choice. Hidden and disabled
// controls are driven too (a control shows with the choices that need it);
// between two choices the dialog goes back to how it opened. *opened gets
// the title of every window that opened, by its nib id.
void describeOpenings(std::ostream& out, const std::vector<PanelEntry>& panels, zor::pde::DialogHost& host,
                      std::map<std::string, std::string>* opened);

}  // namespace pdehost
