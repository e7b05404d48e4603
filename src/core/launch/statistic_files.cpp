/*
 * Works out which statistics files the options or a run name, tells which of them a run wrote, and
 * turns each into table cells and readable text. Names travel as NamedStatisticFile, and pathOf
 * looks on disk for the real path whenever it is needed. StatisticFilesWatch compares stamps from
 * before and after a run, so it must be built before the run starts and asked after it. The
 * WrittenFile records it yields are matched by path in listStatisticFiles to mark the entries.
 * Reading is separate: readStatisticFile loads and decodes one file, and statisticFileNotice puts
 * the outcome into words.
 */
#include "launch/statistic_files.h"

#include "options/options_form.h"
#include "options/statistics_files.h"
#include "platform/code_page_437.h"
#include "platform/file_lookup.h"
#include "platform/paths.h"
#include "platform/readable_file.h"
#include "platform/text_file.h"
#include "settings/program_state.h"

#include <algorithm>
#include <chrono>
#include <sys/stat.h>

namespace velmora {

namespace {

bool isPlainName(const std::string& name) { return !name.empty() && name.find('/') == std::string::npos; }

// Cuts at the last slash: "/a/b.txt" gives "/a", "/b.txt" gives "/" rather than an empty string,
// and "b.txt" gives "." for the current folder.
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What tells one writing of a file from another without reading it; none
// when there is no file. A replaced file has another inode, a rewritten one
// another change time.
std::optional<std::vector<int64_t>> stampOf(const std::string& path) {
    struct stat st {};
    // A stat that fails for whatever cause gives none, so a file in a folder that may not be
    // searched counts as absent.
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    // Stamps are compared as a whole, so the order of the values has no meaning of its own. The
    // nanoseconds are kept because two writings can fall within one second.
    return std::vector<int64_t>{static_cast<int64_t>(st.st_dev),
                                static_cast<int64_t>(st.st_ino),
                                static_cast<int64_t>(st.st_size),
                                st.st_mtim.tv_sec,
                                st.st_mtim.tv_nsec,
                                st.st_ctim.tv_sec,
                                st.st_ctim.tv_nsec,
                                static_cast<int64_t>(st.st_mode)};
}

// Bytes that no text holds: NUL, and the control characters other than tab,
// line breaks, form feed, escape (printer codes) and DOS's end-of-file mark.
bool isBinaryByte(unsigned char b) {
    return (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != 0x1B && b != 0x1A);
}

bool looksLikeText(std::string_view bytes) {
    size_t odd = 0;
    for (const char c : bytes) {
        if (c == '\0') return false;
        if (isBinaryByte(static_cast<unsigned char>(c))) ++odd;
    }
    // A stray control byte in a printed report is still text; many are not.
    return odd * 32 <= bytes.size();
}

// Line feeds for CR LF and lone CRs, so that every view breaks lines alike.
std::string withLineFeeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
        } else {
            out += '\n';
            // The line feed of a CR LF pair is skipped, its break being written already:
            // "a\r\nb\rc" becomes "a\nb\nc". The bound keeps a CR at the very end from reading
            // past the text.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        }
    }
    return out;
}

// Only A to Z change, so the bytes of UTF-8 characters stay as they are and a match is as many
// bytes long as the text sought.
char asciiFold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

size_t findFoldedFrom(std::string_view text, std::string_view what, size_t from) {
    if (what.size() > text.size()) return std::string_view::npos;
    for (size_t at = from; at + what.size() <= text.size(); ++at) {
        size_t i = 0;
        while (i < what.size() && asciiFold(text[at + i]) == asciiFold(what[i]))
            ++i;
        if (i == what.size()) return at;
    }
    return std::string_view::npos;
}

std::string sizeText(uint64_t size) { return std::to_string(size) + (size == 1 ? " byte" : " bytes"); }

} // namespace

std::string_view statisticFileKindCaption(std::string_view key) {
    for (const StatisticFileKind& kind : StatisticFileKinds)
        if (kind.key == key) return kind.caption;
    // This view points to the caller's own characters, so it must not outlive them.
    return key;
}

std::string pathOf(const NamedStatisticFile& file) { return findEntryIgnoringCase(file.folder, file.name); }

std::vector<NamedStatisticFile> statisticFilesNamed(const ProgramState& state, const TOptionsForm& options) {
    std::string folder =
        options.UseStatFilePathCheck.checked() ? options.StatFilePathBox.text() : state.HomeDirectory;
    // An empty path box ends up here too and means the Home Directory itself.
    if (folder.empty() || folder[0] != '/') folder = joinPath(state.HomeDirectory, folder);
    // "/a/b//" becomes "/a/b"; the size test keeps the root folder "/" from becoming empty.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    std::vector<NamedStatisticFile> files;
    // The box holds a name without extension, and one entry is made for each extension whether or
    // not such a file exists yet.
    if (options.UseStatFileCheck.checked() && !options.StatFileBox.text().empty() &&
        options.StatFileBox.text().find('/') == std::string::npos)
        for (std::string_view extension : StatisticsFileExtensions)
            files.push_back({options.StatFileBox.text() + std::string(extension),
                             std::string(StatisticFileKinds[0].key), folder});
    // These must stay in the order of StatisticFileKinds from its second element on, since index i
    // takes the key at i + 1: 0 gives "box-score" and 2 gives "star-box".
    const std::pair<const CheckBox*, const EditBox*> singles[] = {
        {&options.UseBoxScoreCheck, &options.BoxScoreBox},
        {&options.UseScoreCardCheck, &options.ScoreCardBox},
        {&options.UseStarBoxCheck, &options.StarBoxBox}};
    for (size_t i = 0; i < std::size(singles); ++i)
        if (singles[i].first->checked() && isPlainName(singles[i].second->text()))
            files.push_back({singles[i].second->text(), std::string(StatisticFileKinds[i + 1].key), folder});
    return files;
}

std::vector<NamedStatisticFile> statisticFilesOf(const std::vector<WrittenFile>& written) {
    std::vector<NamedStatisticFile> files;
    for (const WrittenFile& file : written)
        files.push_back({nameOf(file.path), file.kind, folderOf(file.path)});
    return files;
}

StatisticFilesWatch::StatisticFilesWatch(std::vector<NamedStatisticFile> files) : files_(std::move(files)) {
    // The parameter has been moved from by now, so the loop reads files_. One stamp is pushed for
    // each file, absent ones included, because written() pairs before_[i] with files_[i].
    for (const NamedStatisticFile& file : files_)
        before_.push_back(stampOf(pathOf(file)));
}

std::vector<WrittenFile> StatisticFilesWatch::written() const {
    std::vector<WrittenFile> written;
    for (size_t i = 0; i < files_.size(); ++i) {
        // Found again: a file the run made may differ in letter case from its name.
        const std::string path = pathOf(files_[i]);
        const std::optional<std::vector<int64_t>> after = stampOf(path);
        // An optional without a value differs from one that has it, so a file with no earlier
        // stamp passes and is recorded as created. An equal stamp leaves the file out, and so does
        // its absence now: deletions are not reported.
        if (after && after != before_[i]) written.push_back({path, files_[i].kind, !before_[i]});
    }
    return written;
}

std::optional<RunRecord> lastRunOf(const RunLog& log) {
    // Goes from the back, where the newest entry stands. Entries without a record or whose run did
    // not start are passed over, so a failed launch does not hide the marks of the run before it.
    for (auto entry = log.entries.rbegin(); entry != log.entries.rend(); ++entry)
        if (entry->record && entry->record->started) return entry->record;
    return std::nullopt;
}

std::vector<StatisticFileEntry> listStatisticFiles(const std::vector<NamedStatisticFile>& files,
                                                   const std::vector<WrittenFile>& marks) {
    std::vector<StatisticFileEntry> entries;
    for (const NamedStatisticFile& file : files) {
        // The reference holds only until the next emplace_back, which may move the entries, so it
        // is not kept beyond this pass.
        StatisticFileEntry& entry = entries.emplace_back();
        entry.named = file;
        entry.path = pathOf(file);
        struct stat st {};
        // stat follows links: a link to a regular file counts as a file, and one that leads
        // nowhere as missing.
        if (::stat(entry.path.c_str(), &st) != 0) {
            entry.presence = StatisticFileEntry::Presence::Missing;
        } else {
            entry.presence = S_ISREG(st.st_mode) ? StatisticFileEntry::Presence::File
                                                 : StatisticFileEntry::Presence::NotAFile;
            entry.size = static_cast<uint64_t>(st.st_size);
            const auto since = std::chrono::seconds(st.st_mtim.tv_sec);
            entry.written = localTimeText(std::chrono::system_clock::time_point(since));
        }
        // The paths must agree to the letter, so both sides need the spelling found on disk.
        const auto marked = std::find_if(marks.begin(), marks.end(),
                                         [&](const WrittenFile& mark) { return mark.path == entry.path; });
        if (marked != marks.end()) entry.mark = marked->created ? "new" : "changed";
    }
    return entries;
}

std::vector<std::string> statisticFileCells(const StatisticFileEntry& entry) {
    using Presence = StatisticFileEntry::Presence;
    const bool file = entry.presence == Presence::File;
    // Presence goes before the mark: a file that the run made but that has since been deleted
    // shows "missing", not "new".
    const std::string state = entry.presence == Presence::Missing    ? "missing"
                              : entry.presence == Presence::NotAFile ? "not a file"
                                                                     : entry.mark;
    // The order must match StatisticFileColumns. The name is taken from the path found, so it
    // shows the letter case on disk, not that of the options.
    return {nameOf(entry.path), std::string(statisticFileKindCaption(entry.named.kind)),
            file ? std::to_string(entry.size) : std::string(), entry.written, state};
}

StatisticFileText readStatisticFile(const std::string& path) {
    StatisticFileText shown;
    // Opened for reading only and never locked: ZMP may be writing it meanwhile.
    const ReadableFile file(path);
    if (!file.isOpen()) {
        shown.kind = file.missing() ? StatisticFileText::Kind::Missing : StatisticFileText::Kind::Unreadable;
        shown.problem = file.problem();
        return shown;
    }
    shown.size = static_cast<uint64_t>(file.size());
    std::string bytes;
    // One byte more than is shown is asked for, only to learn whether there is more. A file of
    // exactly 4194304 bytes therefore counts as whole, and one of 4194305 as cut.
    if (!file.readAt(0, StatisticFileShownBytes + 1, bytes)) {
        shown.kind = StatisticFileText::Kind::Unreadable;
        shown.problem = "the file could not be read";
        return shown;
    }
    shown.cut = bytes.size() > StatisticFileShownBytes;
    if (shown.cut) bytes.resize(StatisticFileShownBytes);
    if (!looksLikeText(bytes)) {
        shown.kind = StatisticFileText::Kind::NotText;
        return shown;
    }
    shown.kind = StatisticFileText::Kind::Text;
    // DOS's end-of-file marks are no part of the text.
    while (!bytes.empty() && bytes.back() == 0x1A)
        bytes.pop_back();
    std::string_view text = bytes;
    // A cut may fall inside a UTF-8 character: up to three bytes of it are let go.
    size_t trimmed = 0;
    // An uncut file is never trimmed, as a broken character at its end is then really in the file.
    // Three bytes suffice, since a UTF-8 character has at most four and a cut leaves at most three
    // of them.
    while (shown.cut && trimmed < 3 && !isUtf8(text) && !text.empty()) {
        text.remove_suffix(1);
        ++trimmed;
    }
    if (!isUtf8(text)) {
        // Trimming did not help, so the bytes let go are taken back before decoding. Plain ASCII
        // is valid UTF-8 and does not come here.
        text = bytes;
        shown.codePage437 = true;
    }
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // The view may point into a temporary, which lives until the end of this whole expression;
    // withLineFeeds copies from it before then.
    shown.text = withLineFeeds(shown.codePage437 ? std::string_view(decodeCodePage437(text)) : text);
    return shown;
}

std::string statisticFileNotice(const std::string& path, const StatisticFileText& text) {
    switch (text.kind) {
    case StatisticFileText::Kind::Missing:
        return path + " is not there: ZMP writes it in a run that is given its name.";
    case StatisticFileText::Kind::Unreadable:
        return "Cannot read " + path + ": " + text.problem + ".";
    case StatisticFileText::Kind::NotText:
        return path + " is not a text file (" + sizeText(text.size) +
               "): open it in the Stat File Viewer or in an editor.";
    case StatisticFileText::Kind::Text:
        break;
    }
    if (text.size == 0) return path + " is empty.";
    std::string notice =
        path + ": " + (text.codePage437 ? "DOS text (code page 437)" : "text") + ", " + sizeText(text.size);
    if (text.cut)
        notice += "; its first " + std::to_string(StatisticFileShownBytes / (1024 * 1024)) + " MB shown";
    return notice + ".";
}

size_t findInText(std::string_view text, std::string_view what, size_t from) {
    if (what.empty()) return std::string_view::npos;
    // Brings a start beyond the end back to the end, so that the second search covers the whole
    // text.
    from = std::min(from, text.size());
    const size_t found = findFoldedFrom(text, what, from);
    if (found != std::string_view::npos) return found;
    // Going round, only matches that begin before from are left to try, so the text is cut just
    // after the last of those. With from 4 and three letters sought, the first 6 bytes are
    // searched, where a match can begin at 3 at the latest.
    return findFoldedFrom(text.substr(0, std::min(text.size(), from + what.size() - 1)), what, 0);
}

} // namespace velmora
