// Every localised text of the game: single texts named after their keys and
// indexed tables whose slots the keys fill in a fixed order. Filled once at
// start-up from the text table; screens read these, never the file.
#pragma once
#include <string>

// Single texts.
extern std::string MB_WINLEVEL_TITLE;
extern std::string MB_WINLEVEL_TXT;
extern std::string MB_WINLEVEL_RES;
extern std::string MB_WINLEVEL_TIME;
extern std::string MB_WINLEVEL_BONUS;
extern std::string MB_CASTLE_COMPLETED_TXT1;
extern std::string MB_CASTLE_COMPLETED_TXT2;
extern std::string MB_CASTLES_COMPLETED_TXT1;
extern std::string MB_CASTLES_COMPLETED_TXT2;
extern std::string GB_TOOLTIP_TITLE_NAME;
extern std::string GB_NOT_ENOUGH_RES;
extern std::string GM_WIN;
extern std::string SM_TITLE_NAME;
extern std::string SM_SOLDOUT;
extern std::string OPT_TITLE_NAME;
extern std::string MB_CREDITS_TITLE_NAME;
extern std::string MB_CREDITS_TXT;
extern std::string WALLPAPER_CAPTION_BTN_SET;
extern std::string SM_TT_MANA;
extern std::string SM_TT_LIFE;
extern std::string SM_TT_TREASURE0A;
extern std::string SM_TT_TREASURE0B;
extern std::string SM_TT_GAMBLE;
extern std::string SM_TT_WATER;
extern std::string SM_TT_PESTS;
extern std::string SM_TT_SPELL_BUY;
extern std::string SM_TT_SPELL_DISABLED_BY_LEVEL;
extern std::string SM_TT_SPELL_DISABLED_BY_PRICE;
extern std::string SM_TT_SPELL_DISABLED_BY_COLOR_CAPS;
extern std::string SM_TT_SPELL_DISABLED_BY_MANA_LEVEL;
extern std::string SM_TT_SPELL_DISABLED_BY_MANA_FULL;
extern std::string WALLPAPER_TXT;
extern std::string DEACTIVATED_TXT;
extern std::string HS_TITLE_NAME;
extern std::string VERSION_NAME;
extern std::string IG_LEVEL_TITLE;
extern std::string IG_LIVES_TITLE;
extern std::string IG_SCORE_TITLE;
extern std::string LOADING_TITLE_NAME;
extern std::string PLANT_TT_ENJOYMENT;
extern std::string PLANT_TT_WATER;
extern std::string PLANT_TT_PESTS;
extern std::string USERS_TITLE;
extern std::string DLG_HELP_CHECK_CAPTION;
extern std::string SKIP_INTRO_BUTTON;
extern std::string RELAX_TEXT;

// Indexed tables; a slot no key fills stays empty.
constexpr int kMbBtnTextsSize = 26;
constexpr int kMbTxtTextsSize = 21;
constexpr int kMbTitleTextsSize = 13;
constexpr int kNameBoxTitleTextsSize = 3;
constexpr int kGMCaptionsSize = 6;
constexpr int kMmCaptionTextsSize = 6;
constexpr int kSmCaptionTextsSize = 15;
constexpr int kPanelCaptionTextsSize = 10;
constexpr int kOptCaptionTextsSize = 9;
constexpr int kIgMenuCaptionTextsSize = 3;
constexpr int kHelpCaptionTextsSize = 4;
constexpr int kHelpPageTextsSize = 4;
constexpr int kSmSpellTextsSize = 24;
constexpr int kSpellTooltipTextsSize = 8;
constexpr int kGambleTextsSize = 7;
constexpr int kCastleNameTextsSize = 7;
constexpr int kTutTextsSize = 60;
// The first move's text by the way the swap goes: left, right, up, down.
constexpr int kTutFirstMoveTextsSize = 4;
constexpr int kPlantNameTextsSize = 64;
constexpr int kPlantTooltipTextsSize = 64;
constexpr int kIshtarTextsSize = 9;
constexpr int kIshtarBonusTextsSize = 3;
constexpr int kHsDefaultNamesSize = 8;
extern std::string MbBtnTexts[kMbBtnTextsSize];
extern std::string MbTxtTexts[kMbTxtTextsSize];
extern std::string MbTitleTexts[kMbTitleTextsSize];
extern std::string NameBoxTitleTexts[kNameBoxTitleTextsSize];
extern std::string GM_Captions[kGMCaptionsSize];
extern std::string MmCaptionTexts[kMmCaptionTextsSize];
extern std::string SmCaptionTexts[kSmCaptionTextsSize];
extern std::string PanelCaptionTexts[kPanelCaptionTextsSize];
extern std::string OptCaptionTexts[kOptCaptionTextsSize];
extern std::string IgMenuCaptionTexts[kIgMenuCaptionTextsSize];
extern std::string HelpCaptionTexts[kHelpCaptionTextsSize];
extern std::string HelpPageTexts[kHelpPageTextsSize];
extern std::string SmSpellTexts[kSmSpellTextsSize];
extern std::string SpellTooltipTexts[kSpellTooltipTextsSize];
extern std::string GambleTexts[kGambleTextsSize];
extern std::string CastleNameTexts[kCastleNameTextsSize];
extern std::string TutTexts[kTutTextsSize];
extern std::string TutFirstMoveTexts[kTutFirstMoveTextsSize];
extern std::string PlantNameTexts[kPlantNameTextsSize];
extern std::string PlantTooltipTexts[kPlantTooltipTextsSize];
extern std::string IshtarTexts[kIshtarTextsSize];
extern std::string IshtarBonusTexts[kIshtarBonusTextsSize];
extern std::string HsDefaultNames[kHsDefaultNamesSize];

// One looked-up slot: the value of key (empty name: none), then number, then
// the value of key2. A joined slot looks up key2 first.
struct TextSlotSpec {
    std::string* dest;
    const char* key;
    const char* number;
    const char* key2;
};

// The lookups in start-up order, and their count.
const TextSlotSpec* Texts_Order(int* count);

// Fills every text from TextTable in the order above, then the copied tutorial slots.
void Texts_FillAll();
// Empties every text (tests).
void Texts_ClearAll();
