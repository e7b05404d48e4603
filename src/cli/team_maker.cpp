/*
 * Builds invented teams as fixed-column text from one seeded stream of numbers. The callback form
 * of makeTeams does the work: for each team it writes a title line, nine regulars, a pitching
 * staff, a bench and a closing "###", then hands the text over with a file name. The vector form
 * and writeTeams are consumers of that callback. All players draw from the same Random in a fixed
 * order, so adding, dropping or moving a single draw changes everything made after it for the same
 * seed.
 */
#include "team_maker.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace velmora::maker {

namespace {

// SplitMix64: tiny, and unlike the standard distributions the same everywhere.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        // Unsigned arithmetic wraps around by definition, which the additions and multiplications
        // here rely on to give the same numbers everywhere.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A whole number from lo to hi, both included.
    int between(int lo, int hi) {
        // Takes exactly one draw and needs lo <= hi, since an empty range would make the divisor
        // zero. For 28 to 35 the divisor is 8, so the remainder 0 to 7 lands on 28 to 35.
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    // A share from lo to hi thousandths.
    double share(int lo, int hi) { return between(lo, hi) / 1000.0; }

  private:
    std::uint64_t state_;
};

struct Franchise {
    std::string_view city;
    std::string_view nickname;
};

// Indexed in step with the outer array of Franchises; makeTeams also tests for 'C' to choose the
// league with a designated hitter.
constexpr std::array<char, 2> Leagues{'C', 'P'};

// Invented places and nicknames, twelve for each league.
constexpr std::array<std::array<Franchise, 12>, 2> Franchises{{
    {{{"Port Alder", "Herons"},
      {"Saltmarsh", "Lanterns"},
      {"Cape Lorne", "Gales"},
      {"Greywater", "Otters"},
      {"Bramblecove", "Anchors"},
      {"Tidehaven", "Skimmers"},
      {"Kelp Point", "Mariners"},
      {"Morrow Bay", "Pelicans"},
      {"Ravensholm", "Lamplighters"},
      {"Seacliff", "Breakers"},
      {"Wrenport", "Gulls"},
      {"Fennick Isle", "Ferrymen"}}},
    {{{"Dunmore Flats", "Stags"},
      {"Cedar Hollow", "Millers"},
      {"Redfield", "Bison"},
      {"Ashgrove", "Larks"},
      {"Millbrook", "Comets"},
      {"Oxbow", "Quarrymen"},
      {"Thistledown", "Harvesters"},
      {"Grange Hill", "Plowmen"},
      {"Sorrel Creek", "Kestrels"},
      {"Brackenridge", "Drovers"},
      {"Larchmont", "Windmills"},
      {"Quillon", "Prairie Dogs"}}},
}};

// The array sizes are the divisors in playerName, so adding or removing a name changes the players
// a given seed produces.
constexpr std::array<std::string_view, 32> FirstNames{
    "Abe",   "Amos",  "Barney", "Cal", "Clem",   "Dell",  "Dutch",  "Eli",    "Ferris", "Gus",  "Hal",
    "Hiram", "Ike",   "Jasper", "Lew", "Lonnie", "Merle", "Milo",   "Nate",   "Orrin",  "Otis", "Pruitt",
    "Rafe",  "Rollo", "Silas",  "Tad", "Thad",   "Ulys",  "Virgil", "Wendel", "Wes",    "Zeke"};

constexpr std::array<std::string_view, 40> Surnames{
    "Ashby",   "Brannock", "Corwell",   "Dunleavy",  "Everhart",  "Fennimore", "Galloway",    "Halvorsen",
    "Ingleby", "Jessop",   "Kettering", "Lindqvist", "Marchetti", "Norcross",  "Oakhurst",    "Pellham",
    "Quist",   "Rourke",   "Stavros",   "Thornbury", "Underhill", "Varga",     "Whitlock",    "Yarrow",
    "Zeller",  "Abernay",  "Bexley",    "Crandall",  "Dorsey",    "Ellory",    "Fairweather", "Gorham",
    "Hollins", "Ivers",    "Jarrell",   "Kimbrough", "Loftus",    "Mayhew",    "Nettles",     "Osgood"};

// Columns are 1-based, as the file's layout is written.
class Line {
  public:
    explicit Line(size_t length) : text_(length, ' ') {}
    void put(size_t first, std::string_view value) {
        // Nothing is checked here: first must be at least 1 and the value must end within the
        // length given to the constructor.
        std::copy(value.begin(), value.end(), text_.begin() + static_cast<std::ptrdiff_t>(first - 1));
    }
    // Right-aligned in columns first to last.
    void number(size_t first, size_t last, int value) {
        char digits[16];
        // The width is a minimum, so a value with too many digits would run into the next columns.
        // Callers therefore limit their values to the field before they come here.
        std::snprintf(digits, sizeof digits, "%*d", static_cast<int>(last - first + 1), value);
        put(first, digits);
    }
    std::string text() const { return text_; }

  private:
    std::string text_;
};

std::string playerName(Random& random, size_t width) {
    // Drawn one after the other: the operands of one expression may be taken in
    // any order, and every compiler must make the same teams.
    const std::string_view last = Surnames[random.next() % Surnames.size()];
    const std::string_view first = FirstNames[random.next() % FirstNames.size()];
    std::string name = std::string(first) + " " + std::string(last);
    // Pads a short name and cuts a long one to the field. "Virgil Fairweather" has 18 characters,
    // so it fits a pitcher's field but loses its last letter in a batter's 17.
    name.resize(width, ' ');
    return name;
}

// Drops the fraction and keeps the result within three columns: 87.9 becomes 87.
int clampField(double value) {
    return std::clamp(static_cast<int>(value), 0, 999);
}

// At bats are drawn first and the other counts are mostly shares of them or of the hits, so a line
// stays consistent in itself. With 400 at bats and a share of 0.250 the batter gets 100 hits.
std::string batterLine(Random& random, int number, char position, bool regular, bool pitcherBatting) {
    const int ab = pitcherBatting ? random.between(50, 95)
                   : regular      ? random.between(380, 620)
                                  : random.between(40, 260);
    const int h = clampField(ab * random.share(pitcherBatting ? 100 : 220, pitcherBatting ? 190 : 325));
    const int doubles = clampField(h * random.share(140, 230));
    const int triples = clampField(h * random.share(0, 40));
    // Doubles, triples and home runs are all hits too, so home runs may take no more than the hits
    // the other two leave.
    const int hr = std::min(clampField(ab * random.share(0, 70)), h - doubles - triples);
    const int sb = pitcherBatting ? 0 : random.between(0, regular ? 40 : 12);
    Line line(76);
    line.number(1, 3, number);
    line.put(7, random.between(0, 3) == 0 ? "L" : "R");
    line.put(8, std::string(1, position));
    line.put(10, playerName(random, 17));
    line.number(28, 30, ab);
    line.number(32, 34, h);
    line.number(36, 38, doubles);
    line.number(40, 42, triples);
    line.number(44, 46, hr);
    line.number(48, 50, clampField(ab * random.share(40, 150)));
    line.number(52, 54, clampField(ab * random.share(80, 250)));
    // Adding the home runs keeps runs batted in from falling below them, as each one drives in at
    // least the batter.
    line.number(56, 58, clampField(h * random.share(300, 650) + hr));
    line.number(60, 62, clampField(h * random.share(400, 600)));
    line.number(65, 67, sb);
    // Whole-number division rounds down: 7 steals at 30 percent give 2. The draw is taken even
    // when there are no steals.
    line.number(68, 70, sb * random.between(15, 50) / 100);
    // A quarter of the at bats is the floor for games, so 620 at bats mean at least 155 games; the
    // draw decides for players with few at bats.
    line.number(72, 74, pitcherBatting ? random.between(28, 36) : std::max(ab / 4, random.between(20, 40)));
    line.put(76, random.between(0, 4) == 0 ? "L" : "R");
    return line.text();
}

std::string pitcherLine(Random& random, int number, bool starter, bool closer) {
    const int ip = starter ? random.between(150, 250) : random.between(30, closer ? 95 : 110);
    const int h = clampField(ip * random.share(820, 1080));
    const int games = starter ? random.between(28, 35) : random.between(25, 70);
    // Games started cannot exceed games pitched, hence the smaller of the two.
    const int gs = starter ? std::min(games, random.between(26, 35)) : 0;
    // Earned runs are a share of the hits, scaled to nine innings and stored in hundredths without
    // a decimal point. With 200 innings, 200 hits and a share of 0.500, that is 100 * 9 / 200 =
    // 4.50, written as 450. The limit is the widest value four columns hold.
    const int era = std::min(9999, static_cast<int>(h * random.share(380, 520) * 9 / ip * 100));
    Line line(80);
    line.number(1, 3, number);
    line.put(7, random.between(0, 3) == 0 ? "L" : "R");
    line.put(8, "1");
    line.put(10, playerName(random, 18));
    line.number(28, 30, ip);
    line.number(32, 34, h);
    line.number(36, 38, clampField(h * random.share(140, 220)));
    line.number(40, 42, clampField(h * random.share(5, 30)));
    line.number(44, 46, clampField(ip * random.share(50, 130)));
    line.number(48, 50, clampField(ip * random.share(230, 460)));
    line.number(52, 54, clampField(ip * random.share(450, 950)));
    line.number(55, 58, era);
    line.number(62, 64, starter ? random.between(5, 18) : random.between(0, 8));
    line.number(65, 67, starter ? random.between(5, 16) : random.between(0, 8));
    line.number(68, 70, closer ? random.between(15, 38) : starter ? 0 : random.between(0, 4));
    line.number(72, 74, games);
    line.number(77, 78, gs);
    return line.text();
}

std::string padded(std::string text, size_t length) {
    // Lengthens but never cuts, so a caption longer than length stays whole.
    text.resize(std::max(length, text.size()), ' ');
    return text;
}

// Skips spaces and keeps six letters, so "Port Alder" gives "portal". The 24 cities all differ in
// these six, which keeps file names apart within a season; a new city must keep to that.
std::string lowerStem(std::string_view city) {
    std::string stem;
    for (char c : city)
        if (c != ' ' && stem.size() < 6) stem += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return stem;
}

} // namespace

void makeTeams(const TeamMakerOptions& options, const std::function<void(MadeTeam)>& made) {
    // The upper limit is the number of franchises per league, which keeps slot a valid index
    // below.
    const int leagueSize = std::clamp(options.leagueSize, 1, static_cast<int>(Franchises[0].size()));
    const int seasonSize = 2 * leagueSize;
    // Rounds up so that a partly filled last season counts: 25 teams at 8 a season make 4.
    const int seasons = (options.count + seasonSize - 1) / seasonSize;
    // Two-digit years name the files while they cannot repeat.
    const bool shortYears = seasons <= 100;
    Random random(options.seed);
    for (int i = 0; i < options.count; ++i) {
        // Teams run through one league, then the other, then the next year. With 4 per league,
        // team 13 is season 1, league 1, slot 1: Cedar Hollow of the second year.
        const int season = i / seasonSize;
        const int league = (i / leagueSize) % 2;
        const int slot = i % leagueSize;
        const Franchise& franchise = Franchises[static_cast<size_t>(league)][static_cast<size_t>(slot)];
        const int year = options.firstYear + season;
        const std::string yearText = std::to_string(year);
        const bool designatedHitter = Leagues[static_cast<size_t>(league)] == 'C';

        std::vector<std::string> lines;
        // The fixed part ends at column 27, exactly where 13 letters of city from column 15 end,
        // so the cuts below keep put within the line. The full city, nickname and year follow as
        // free text.
        Line title(27);
        title.put(1, "*");
        title.put(2, std::string(1, Leagues[static_cast<size_t>(league)]));
        title.put(10, slot < (leagueSize + 1) / 2 ? "E" : "W");
        title.put(11, yearText.substr(0, 4));
        title.put(15, franchise.city.substr(0, 13));
        lines.push_back(title.text() + " " + std::string(franchise.city) + " " +
                        std::string(franchise.nickname) + " " + yearText);

        // One character per batting place. 'D' stands in for the pitcher in the first league; in
        // the other, '1' bats last and gets the weaker pitcher's figures.
        const std::string positions = designatedHitter ? "8642D7359" : "864375921";
        for (int b = 0; b < 9; ++b) {
            const char position = positions[static_cast<size_t>(b)];
            lines.push_back(batterLine(random, b + 1, position, true, position == '1'));
        }
        lines.push_back(
            padded("*Pitchers          IP   H  2B  3B  HR  BB  SO ERA     W  L  S   G    GS", 80));
        const int staff = random.between(10, 12);
        // The first five are starters and the last is the closer; with at least ten pitchers
        // nobody is both. Numbers from 20 stay clear of the regulars' 1 to 9 and the bench's 10 to
        // 15.
        for (int p = 0; p < staff; ++p)
            lines.push_back(pitcherLine(random, 20 + p, p < 5, p == staff - 1));
        lines.push_back(padded("*Bench            AB   H  2B  3B  HR  BB  SO RBI   R     SB CS   G", 76));
        const int benchSize = random.between(4, 6);
        for (int b = 0; b < benchSize; ++b)
            lines.push_back(batterLine(random, 10 + b, "2345678"[random.between(0, 6)], false, false));
        lines.push_back("###");

        MadeTeam team;
        team.fileName = (shortYears ? yearText.substr(yearText.size() - 2) : yearText) +
                        lowerStem(franchise.city) + ".dat";
        for (const std::string& line : lines)
            team.text += line + "\r\n";
        made(std::move(team));
    }
}

std::vector<MadeTeam> makeTeams(const TeamMakerOptions& options) {
    std::vector<MadeTeam> teams;
    makeTeams(options, [&teams](MadeTeam team) { teams.push_back(std::move(team)); });
    return teams;
}

bool writeTeams(const std::string& folder, const TeamMakerOptions& options, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    bool written = true;
    makeTeams(options, [&](const MadeTeam& team) {
        // makeTeams cannot be stopped from here, so after a failure the remaining teams are still
        // made but skipped, and error keeps the first path that failed.
        if (!written) return;
        const std::string path = folder + "/" + team.fileName;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << team.text;
        // Closing flushes what is still buffered, so a write that fails late shows in the test
        // below. A folder that could not be made also surfaces there, when its first file does not
        // open.
        out.close();
        if (!out) {
            error = "Cannot write " + path;
            written = false;
        }
    });
    return written;
}

} // namespace velmora::maker
