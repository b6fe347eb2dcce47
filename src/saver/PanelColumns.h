#pragma once

namespace tavones {

// Column offsets of the overlay panel, in pixels from its left edge.
namespace PanelColumns {
inline constexpr int Heading = 2;         // headings; census stroke start; legend marks
inline constexpr int StatsLabel = 5;      // run statistics labels
inline constexpr int StrokeEnd = 12;      // census colour stroke end
inline constexpr int CensusCount = 16;    // census: number alive
inline constexpr int LegendText = 20;     // legend texts
inline constexpr int CensusPicture = 36;  // census: species picture
inline constexpr int CensusName = 55;     // census: species name; run time
inline constexpr int StatsValue = 58;     // run statistics values
inline constexpr int LegendMark2 = 92;    // legend marks, second column
inline constexpr int StatsLabel2 = 93;    // run statistics labels, second column
inline constexpr int LegendText2 = 110;   // legend texts, second column
inline constexpr int CensusFemale = 120;  // female mark and count, or "Extinct"
inline constexpr int Clock = 133;         // run statistics: clock
inline constexpr int CensusMale = 140;    // male mark and count
inline constexpr int StatsValue2 = 146;   // run statistics values, second column
inline constexpr int ScaleNumbers = -16;  // history scale, over the scene
inline constexpr int PanelEnd = 167;      // the right side line's first pixel
// Background kept before the next column: a text is cut short of it, so
// that no count or name ever runs into its neighbour.
inline constexpr int ColumnGap = 2;
}  // namespace PanelColumns

}  // namespace tavones
