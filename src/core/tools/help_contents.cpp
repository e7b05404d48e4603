/*
 * Holds the text of the user guide as a single piece of HTML, with no code that runs on it here.
 * The guide goes from the main window through the menus and the steps of setting up a run to where
 * the settings are kept. It describes behaviour that is written elsewhere, such as a second click
 * on a heading reversing the sort or a Launch item needing its folder, and nothing ties the two
 * together when building. A change to a menu caption, a shortcut, a settings section or the order
 * of editors therefore has to be made here by hand as well.
 */
#include "tools/help_contents.h"

namespace velmora {

// A raw string literal: quotes and backslashes need no escapes and line breaks are part of the
// text, but a closing parenthesis directly followed by a double quote would end it early. It is
// still HTML, so a literal ampersand or angle bracket has to be written as an entity, as the menu
// paths do. The view points at a literal that lives as long as the program, so it can be handed
// around without a copy. Being const at namespace scope, it is visible to other sources only if an
// extern declaration comes before it, so the include above has to stay.
const std::string_view HelpContentsHtml = R"(<h2>Velmora</h2>
<p>Velmora sets up and starts runs of the ZMP baseball simulator: single games, series and whole
seasons. It reads ZMP's team files but never changes them.</p>

<h3>The main window</h3>
<p>The top of the window shows the <b>Home Directory</b>, the folder Velmora was started from, where
ZMP runs, and the <b>Team Directory</b>, the folder of ZMP's team files (<b>*.dat</b>). The list
below has one row per team file with its summed batting and pitching figures. Click a column's
heading to sort by it, click again to reverse the order. Click a row to select a team; <b>Select
None</b> clears the selection and <b>Refresh List</b> reads the team folder again. The list follows
the team folder by itself: a team file added, changed, renamed or removed there changes its own row
within a second, and a file that can no longer be read is left out, the status bar saying why.</p>
<p>Type words into <b>Filter</b>, above the list, to see only the teams in which every word appears,
in any letter case, in the file name, a title field or a figure (<b>1985 cedar</b>). <b># of
Teams</b> then says how many of all are shown; Escape empties the box. The filter is kept for the
next start.</p>
<p>Double-click a team, or press Enter on it, for its <b>Team Card</b>: the lineup, the pitchers and
the bench player by player, every field of the team file with each player's figures, the team's
totals in the last row and, for a damaged file, the line where reading stopped. The card reads the
file again each time it is opened. Right-click a team, or press V or H in the list, to make it the
visiting or home team of the next run, as choosing it in the Options dialog would.</p>

<h3>The menus</h3>
<ul>
<li><b>File</b>: <b>Load ZMPB</b> runs ZMP on a command line file saved earlier.
<b>Restore Velmora.ini</b> reloads the run options from the settings file.
<b>Exit</b> closes Velmora; nothing is saved on the way out.</li>
<li><b>Edit</b>: <b>Teams</b> opens the selected team file in a text editor.
<b>Baseball.cfg File</b> opens ZMP's configuration file in the Home Directory in a text editor.
<b>velmora.ini file</b> opens the settings file in the program your desktop uses for such files.
<b>Team File Directory</b> chooses another team folder and reads it.
<b>Launch Directories</b> (Ctrl+D) tells Velmora where each companion program is installed.</li>
<li><b>View</b>: <b>Ballpark Pictures</b> shows a picture file (JPEG, BMP, PNG or GIF) at its own
size. <b>Statistic Files</b> lists the statistics, box score, score card and star box files the
options name, with their size, when they were written and which the last run made (new) or changed,
and shows the chosen one's text (Ctrl+F finds in it; DOS-era text is read as code page 437). After
a run that wrote any, the status bar offers them too, and <b>Run History</b> shows those of any run.</li>
<li><b>Options</b>: <b>Set Options</b> (Ctrl+F10) opens the Options dialog.
<b>Reset Options</b> (Ctrl+Alt+R) clears the run options; <b>Reset &amp; Save Options</b>
(Ctrl+Alt+S) clears them and saves the cleared options at once.
<b>Show Loading Screen</b> turns the progress window shown while the team folder is read on or off.</li>
<li><b>Launch</b>: starts one of ZMP's companion programs (Stat File Viewer, Schedule Editor,
Team Editor 1.4, Team Editor 2, Auto Schedule, ZMP Playoffs). An item is available once its folder
is set under <b>Edit &gt; Launch Directories</b>. A program file marked executable is started
directly; any other is handed to your desktop, which may start it through Wine.</li>
<li><b>Action</b>: <b>Run ZMP</b> (Ctrl+R) runs ZMP with the current options and waits until it
ends. Every run is written to <b>velmora-runs.tsv</b> in the Home Directory. <b>Run Again</b>
(Ctrl+Shift+R) runs the last one again exactly as it was run, even after its options were cleared;
<b>Run History</b> lists the runs, newest first, to run any of them again or copy its command
line.</li>
<li><b>Help</b>: <b>Contents</b> shows this guide; <b>About</b> shows the version.</li>
</ul>

<h3>Setting up a run</h3>
<ol>
<li>Choose <b>Options &gt; Set Options</b>. The dialog shows the options saved last time.</li>
<li>On the first page choose the option type: <b>Team Options</b> for games between two teams, or
<b>Schedule Options</b> for a schedule or series file. Choose the ZMP version to run there too;
<b>Add Version</b> fills in the program command and description of up to ten versions.</li>
<li>Page on with <b>Next &gt;&gt;</b>: pick the teams and their starting pitchers, or the schedule
and series files; then the sound and pacing options, the statistics files and, on the last page,
whether the options are saved for later runs.</li>
<li>Press <b>Done</b>. With <b>Save Options For Continuous Use</b> checked the options are written
to the settings file.</li>
<li>Choose <b>Action &gt; Run ZMP</b>. ZMP starts in the Home Directory; Velmora waits until it
ends.</li>
</ol>

<h3>Where the settings are kept</h3>
<p>Everything Velmora keeps is in one file, <b>velmora.ini</b>, in the Home Directory, so the folder
you start Velmora from decides which settings are used. Section <b>[Location]</b> holds the Home
Directory, the team folder and the companion program folders; <b>[Options]</b> the main window's
settings and a few run options; <b>[ZMPVersions]</b> the version slots; the other sections the run
options of the Options dialog. The file is read anew at every access, so changes made by hand are
seen at once.</p>
<p>Files are opened in the editor named by the key <b>Text Editor</b> of section <b>[Options]</b>
(a program name or its full path), for example <b>Text Editor=kate</b>. Without that key Velmora
uses the first of these it finds: gnome-text-editor, gedit, kate, kwrite, mousepad, pluma, xed,
featherpad, and last xdg-open, the desktop's own opener.</p>
)";

} // namespace velmora
