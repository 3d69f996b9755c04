// Drawing variant selection: the ordered rules that pick drawing code A to D of a form, and
// the size thresholds at which valve bodies and reducing flanges change their drawing.
#include "forms/DrawingVariant.h"

#include <array>

#include "core/ItemFile.h"

namespace kx {

namespace {

// Row from which a valve body is drawn in its large-size variant, by class 150# .. 2500#
// (400# never reaches the rule: the valve builders substitute 600#).
struct ValveThresholdRow {
  const char* Forms[3];
  std::array<int, 6> Rows;
};
const ValveThresholdRow kValveThresholds[] = {
    {{"Vlfl1", "Vlbw1", "Vlbw2"}, {24, 22, 18, 15, 13, 12}},
    {{"Vlbw3", nullptr, nullptr}, {20, 14, 14, 13, 13, 12}},
    {{"Vlfl2", "Vlfl3", nullptr}, {18, 14, 14, 13, 13, 12}},
};
const char* const kThresholdClasses[6] = {"150#", "300#", "600#", "900#", "1500#", "2500#"};

const std::string& Code(const AppState& s, char which) {
  switch (which) {
    case 'A': return s.DrawingCodeA;
    case 'B': return s.DrawingCodeB;
    case 'C': return s.DrawingCodeC;
    default: return s.DrawingCodeD;
  }
}

// A form without the named drawing code keeps its own drawing: an empty code would name no
// drawing file at all (a ring-joint face left in the settings of a form without code A).
void Use(AppState& s, char which) {
  if (!Code(s, which).empty()) s.ActiveFormNumber = Code(s, which);
}

std::string Prefix(const std::string& t, std::size_t n) { return t.substr(0, n); }

// Rules of the size-dependent valve bodies; true when the form is one of them.
bool ValveRule(AppState& s, const std::string& form) {
  const bool vlbw = Prefix(form, 4) == "Vlbw";
  const int t = ValveThreshold(form, s.ClassText);
  if (form == "Vlfl1" || form == "Vlfl2" || form == "Vlfl3") {
    if (s.FaceIndex == 1 && s.SelectedRow >= t) Use(s, 'A');
    else if (s.FaceIndex == 2 && s.SelectedRow < t) Use(s, 'B');
    else if (s.FaceIndex == 2 && s.SelectedRow >= t) Use(s, 'C');
    return true;
  }
  if (form == "Vlfl5") {
    if (s.FaceIndex == 2) Use(s, 'A');
    return true;
  }
  if (!vlbw) return false;
  bool used = false;
  if (form == "Vlbw1" || form == "Vlbw2") {
    if (s.FaceIndex == 1 && s.SelectedRow >= t) { Use(s, 'A'); used = true; }
  } else if (form == "Vlbw3") {
    if (s.SelectedRow >= t) { Use(s, 'A'); used = true; }
  }
  // A valve of a size that is not made in this body is drawn with the other body.
  if (!used && s.Tables.Cell(1, s.SelectedRow, 6) == "N/A") Use(s, 'A');
  return true;
}

}  // namespace

int ValveThreshold(const std::string& formNumber, const std::string& classText) {
  for (const ValveThresholdRow& row : kValveThresholds)
    for (const char* f : row.Forms)
      if (f && formNumber == f)
        for (int c = 0; c < 6; ++c)
          if (classText == kThresholdClasses[c]) return row.Rows[static_cast<std::size_t>(c)];
  return 0;
}

void SetReducingThreshold(AppState& s) {
  const int r = s.SelectedRow;
  if (r >= 6 && r <= 8) s.ReducingThreshold = 4;
  else if (r == 9) s.ReducingThreshold = 6;
  else if (r == 10 || r == 11) s.ReducingThreshold = 7;
  else if (r >= 12 && r <= 14) s.ReducingThreshold = 8;
  else if (r == 15) s.ReducingThreshold = 10;
  else if (r == 16) s.ReducingThreshold = 11;
  else if (r >= 17 && r <= 19) s.ReducingThreshold = 12;
  else if (r >= 20 && r <= 24) s.ReducingThreshold = 13;
}

void SelectDrawingVariant(AppState& s) {
  s.SavedFormNumber = s.ActiveFormNumber;
  const std::string form = s.ActiveFormNumber;
  const std::string p4 = Prefix(form, 4);
  const std::string p5 = Prefix(form, 5);

  // 1. DIN blind flanges of PN64 and above have their own drawing.
  if (p5 == "Fldi1") {
    if (s.DinClassIndex > 5) Use(s, 'A');
    return;
  }
  // 2. Ring-joint flanges.
  if (p4 == "Flan" || p4 == "Orif" || p4 == "Flaa") {
    if (s.FaceText == "RTJ") Use(s, 'A');
    return;
  }
  // 3. Ring-joint blinds and spades also load the ring-joint table ("Blnd1a" + "3" at 300#).
  if (p4 == "Blnd" || p4 == "Blnu") {
    if (s.FaceText == "RTJ") {
      Use(s, 'A');
      const std::string n5 = Prefix(s.ActiveFormNumber, 5);
      const bool ring = p4 == "Blnd" ? (n5 == "Blnd1" || n5 == "Blnd2")
                                     : (n5 == "Blnu1" || n5 == "Blnu2");
      if (ring) {
        const std::string& c = s.ClassText;
        s.TableName[1] = n5 + "a" + (c.size() > 3 ? c.substr(0, c.size() - 3) : std::string());
      }
    }
    return;
  }
  // 4. Wafer check valve with ring-joint face.
  if (p5 == "Vlfl6") {
    if (s.FaceText == "RTJ") Use(s, 'A');
    return;
  }
  // 5. Valve bodies that change shape with size.
  if (ValveRule(s, form)) return;
  // 6. Short-radius elbow and return: the short-radius table and drawing.
  if (form == "Ftbw2" || form == "Ftbw3") {
    if (s.RadiusOption == "SR") {
      Use(s, 'A');
      s.TableName[1] += "a";
    }
    return;
  }
  // 7. Pipe flexibility: the drawing for a leg longer than the offset.
  if (p4 == "Fxly") {
    if (NumericValue(s.View.Controls["Text3"].Text) > NumericValue(s.View.Controls["Text1"].Text))
      Use(s, 'A');
    return;
  }
  // 8. BS10 tables H and above.
  if (p4 == "Flbs") {
    if (s.BsTableIndex >= 5) Use(s, 'A');
    return;
  }
  // 9, 10. Reducing flanges: a small outlet is drawn inside the hub.
  if (form == "Flre1") {
    if (s.ClassIndex == 1)
      Use(s, s.SecondRow <= s.ReducingThreshold ? 'C' : 'B');
    else if (s.ClassIndex >= 2 && s.SecondRow <= s.ReducingThreshold)
      Use(s, 'A');
    return;
  }
  if (form == "Flre2") {
    if (s.SecondRow <= s.ReducingThreshold) Use(s, 'A');
    return;
  }
  // 11. Rating curves: one drawing per class, temperature unit and unit system.
  if (p4 == "Ptem") {
    std::string k;
    if (s.ClassText == "150#") k = "Ptem1";
    else if (s.ClassText == "300#") k = s.DrawingCodeA;
    else if (s.ClassText == "600#") k = s.DrawingCodeB;
    else if (s.ClassText == "900#") k = s.DrawingCodeC;
    else if (s.ClassText == "1500#") k = s.DrawingCodeD;
    else return;
    s.ActiveFormNumber = k + "_" + s.TemperatureUnits + "_" + s.DimensionUnits;
  }
}

void RestoreFormNumber(AppState& s) { s.ActiveFormNumber = s.SavedFormNumber; }

}  // namespace kx
