// The text variables and the order in which start-up fills them from the table.
#include "core/texts.h"

#include "core/text_table.h"

// Holds the game's texts as global strings and fills them by walking one list, kOrder, that ties
// each destination to its keys. Texts_FillAll looks the keys up through StrFileReadParam, joins
// the pieces, and then copies a few tutorial texts into slots that have no key. Before that call
// the strings are empty, so the table has to be loaded first. A later fill overwrites every listed
// text, which is how a reload after a change of table would take effect. Texts_ClearAll walks the
// same list to undo a fill.
std::string MB_WINLEVEL_TITLE;
std::string MB_WINLEVEL_TXT;
std::string MB_WINLEVEL_RES;
std::string MB_WINLEVEL_TIME;
std::string MB_WINLEVEL_BONUS;
// Two halves kept apart: each has its own entry and nothing is put between them here, unlike the
// joined slots of kOrder. The CASTLE pair and the CASTLES pair differ by one letter only, so take
// care which is meant.
std::string MB_CASTLE_COMPLETED_TXT1;
std::string MB_CASTLE_COMPLETED_TXT2;
// Also apart from MbTxtTexts[15], which has the similar key MBTXT_CASTLES_COMPLETED2.
std::string MB_CASTLES_COMPLETED_TXT1;
std::string MB_CASTLES_COMPLETED_TXT2;
std::string GB_TOOLTIP_TITLE_NAME;
std::string GB_NOT_ENOUGH_RES;
std::string GM_WIN;
std::string SM_TITLE_NAME;
std::string SM_SOLDOUT;
std::string OPT_TITLE_NAME;
std::string MB_CREDITS_TITLE_NAME;
// A line break inside a text like this must be written "~r" or "~n" in the table, because a real
// carriage return ends the value.
std::string MB_CREDITS_TXT;
std::string WALLPAPER_CAPTION_BTN_SET;
std::string SM_TT_MANA;
std::string SM_TT_LIFE;
// 0A and 0B stay separate strings, each with its own key. Compare GAMBLE_MONEY1A and
// GAMBLE_MONEY1B, which kOrder joins around a number into a single slot.
std::string SM_TT_TREASURE0A;
std::string SM_TT_TREASURE0B;
std::string SM_TT_GAMBLE;
std::string SM_TT_WATER;
std::string SM_TT_PESTS;
std::string SM_TT_SPELL_BUY;
// Each reason for a disabled spell has a complete text of its own under its own key; nothing here
// chooses between them.
std::string SM_TT_SPELL_DISABLED_BY_LEVEL;
std::string SM_TT_SPELL_DISABLED_BY_PRICE;
std::string SM_TT_SPELL_DISABLED_BY_COLOR_CAPS;
std::string SM_TT_SPELL_DISABLED_BY_MANA_LEVEL;
std::string SM_TT_SPELL_DISABLED_BY_MANA_FULL;
std::string WALLPAPER_TXT;
std::string DEACTIVATED_TXT;
std::string HS_TITLE_NAME;
// Comes from the table like the other texts, so it changes with the language file and not with a
// constant in the code.
std::string VERSION_NAME;
std::string IG_LEVEL_TITLE;
std::string IG_LIVES_TITLE;
std::string IG_SCORE_TITLE;
std::string LOADING_TITLE_NAME;
// These three have their own keys, separate from SM_TT_WATER and SM_TT_PESTS, so changing one
// wording leaves the other alone.
std::string PLANT_TT_ENJOYMENT;
std::string PLANT_TT_WATER;
std::string PLANT_TT_PESTS;
std::string USERS_TITLE;
std::string DLG_HELP_CHECK_CAPTION;
std::string SKIP_INTRO_BUTTON;
std::string RELAX_TEXT;

// Slots 15, 16 and 23 have no key and stay empty, so the indices are not a dense list:
// MB_BTN_RESET is 14 and the next filled slot, MB_BTN_PLAY, is 17. Closing the gaps would shift
// every later caption under the code that reads it by index.
std::string MbBtnTexts[kMbBtnTextsSize];
// Slots 0, 8, 11 and 14 have no key. Slot 7 is a joined text: the value of MBTXT_GAMBLE1, then
// "200", then the value of MBTXT_GAMBLE2.
std::string MbTxtTexts[kMbTxtTextsSize];
// Shares its numbering with MbTxtTexts where both are filled: 7 is the gamble, 9 the lost life, 10
// the lost game and 12 the level start in both. Only 7 and 9 to 12 have a key here, and 11 has a
// title but no partner in MbTxtTexts. Keep the two tables in step when adding an index.
std::string MbTitleTexts[kMbTitleTextsSize];
// Full: 0 is the welcome title, 1 the rename title and 2 the title for adding a user.
std::string NameBoxTitleTexts[kNameBoxTitleTextsSize];
// Slot 1 has no key. The entries in kOrder run 5, 0, 4, 3, 2, so the index must be read from the
// entry and not from its place in the list.
std::string GM_Captions[kGMCaptionsSize];
// Full, with slots 0 to 5 in the same order as their entries.
std::string MmCaptionTexts[kMmCaptionTextsSize];
// Only slot 0, the back button, has a key; slots 1 to 14 stay empty.
std::string SmCaptionTexts[kSmCaptionTextsSize];
// Only slot 0, the menu button, has a key; slots 1 to 9 stay empty.
std::string PanelCaptionTexts[kPanelCaptionTextsSize];
// Full, but of mixed kinds: 0 to 3 are buttons, 4 to 6 sliders and 7 and 8 check boxes, going by
// their keys.
std::string OptCaptionTexts[kOptCaptionTextsSize];
std::string IgMenuCaptionTexts[kIgMenuCaptionTextsSize];
// Only slots 1 (next) and 2 (previous) have a key; 0 and 3 stay empty.
std::string HelpCaptionTexts[kHelpCaptionTextsSize];
// Pages 0 to 2 have a key; slot 3 stays empty, so the array size is not the number of pages with
// text.
std::string HelpPageTexts[kHelpPageTextsSize];
// Three texts for each of eight spells, at spell * 3 + n with n from 0 to 2. The fireball is spell
// 5, so SM_TT_SPELL_FIREBALL1 is at 5 * 3 + 1 = 16. The key's last digit is n.
std::string SmSpellTexts[kSmSpellTextsSize];
// One text per spell, in the same spell order as SmSpellTexts: index 5 is the fireball here and 15
// to 17 there. Reordering one table means reordering the other.
std::string SpellTooltipTexts[kSpellTooltipTextsSize];
// Full. Slots 1, 2 and 5 are joined around the literals "500", "1000" and "60", so the table
// supplies only the words on either side. The amounts are text fixed in kOrder: changing a value
// used elsewhere in the game does not change what is shown.
std::string GambleTexts[kGambleTextsSize];
std::string CastleNameTexts[kCastleNameTextsSize];
// The index matches the number in the key, TUTORIAL_TEXT12 going to slot 12. Slot 0 is never
// filled. Slots 1 to 35, 38 and 45 to 59 come from the table, while 36, 37 and 39 to 44 are copies
// made at the end of Texts_FillAll.
std::string TutTexts[kTutTextsSize];
// Variants of TUTORIAL_TEXT1, which itself goes to TutTexts[1]. The key suffix names the
// direction, and the slot order has to stay as the header gives it.
std::string TutFirstMoveTexts[kTutFirstMoveTextsSize];
// Slots 0 to 15 have a key and 16 to 63 stay empty, so a plant index of 16 or more reads an empty
// name.
std::string PlantNameTexts[kPlantNameTextsSize];
// Uses the same plant index as PlantNameTexts: 12 is the tulip in both. A new plant needs an entry
// in both tables, or it shows a name without a tooltip or the reverse.
std::string PlantTooltipTexts[kPlantTooltipTextsSize];
// Slots 0 to 7 have a key; slot 8 stays empty.
std::string IshtarTexts[kIshtarTextsSize];
// Slots 1 and 2 begin with their number, as they have no first key: slot 1 is "250" followed by
// the value of ISHTAR_HAPPY_BONUS_BRC. Slot 0 is a plain text without a number.
std::string IshtarBonusTexts[kIshtarBonusTextsSize];
// Full: eight names, the digit of each key being its index.
std::string HsDefaultNames[kHsDefaultNamesSize];

namespace {

// One entry per slot read from the table: destination, first key, fixed number, second key. Most
// texts use the first key alone. The rows hold addresses and literals, not text, so the list
// itself never changes. Its order decides the order of lookups, and so of the notices for missing
// keys. A new text needs a definition, a declaration in the header and a row here; without the row
// it stays empty. Each index must be below the size of its array, since the write goes through a
// plain pointer. Slots filled by copying have no row.
const TextSlotSpec kOrder[] = {
    {&MbBtnTexts[0], "MB_BTN_YES", nullptr, nullptr},
    {&MbBtnTexts[1], "MB_BTN_NO", nullptr, nullptr},
    {&MbBtnTexts[2], "MB_BTN_RETRY", nullptr, nullptr},
    {&MbBtnTexts[3], "MB_BTN_MENU", nullptr, nullptr},
    {&MbBtnTexts[4], "MB_BTN_CONTINUE", nullptr, nullptr},
    {&MbBtnTexts[5], "MB_BTN_NEW_GAME", nullptr, nullptr},
    {&MbBtnTexts[6], "MB_BTN_TRADE", nullptr, nullptr},
    {&MbBtnTexts[7], "MB_BTN_RISK", nullptr, nullptr},
    {&MbBtnTexts[8], "MB_BTN_READY", nullptr, nullptr},
    {&MbBtnTexts[9], "MB_BTN_OK", nullptr, nullptr},
    {&MbBtnTexts[10], "MB_BTN_DISABLE", nullptr, nullptr},
    {&MbBtnTexts[11], "MB_BTN_BACK", nullptr, nullptr},
    {&MbBtnTexts[12], "MB_BTN_PREV", nullptr, nullptr},
    {&MbBtnTexts[13], "MB_BTN_NEXT", nullptr, nullptr},
    {&MbBtnTexts[14], "MB_BTN_RESET", nullptr, nullptr},
    {&MbBtnTexts[17], "MB_BTN_PLAY", nullptr, nullptr},
    {&MbBtnTexts[18], "MB_BTN_EXIT", nullptr, nullptr},
    {&MbBtnTexts[19], "MB_BTN_CANCEL", nullptr, nullptr},
    {&MbBtnTexts[20], "MB_BTN_DELETE", nullptr, nullptr},
    {&MbBtnTexts[21], "MB_BTN_ADD", nullptr, nullptr},
    {&MbBtnTexts[22], "MB_BTN_RENAME", nullptr, nullptr},
    {&MbBtnTexts[24], "MB_BTN_TIMED", nullptr, nullptr},
    {&MbBtnTexts[25], "MB_BTN_RELAXED", nullptr, nullptr},
    {&MbTxtTexts[1], "MBTXT_USER_INVALID_NAME", nullptr, nullptr},
    {&MbTxtTexts[2], "MBTXT_USER_DELETED", nullptr, nullptr},
    {&MbTxtTexts[3], "MBTXT_EXIT", nullptr, nullptr},
    {&MbTxtTexts[4], "MBTXT_RESUME_MATCH", nullptr, nullptr},
    {&MbTxtTexts[5], "MBTXT_ALARM", nullptr, nullptr},
    {&MbTxtTexts[6], "MBTXT_CONFIRM_USER_DELETE", nullptr, nullptr},
    {&MbTxtTexts[7], "MBTXT_GAMBLE1", "200", "MBTXT_GAMBLE2"},
    {&MbTxtTexts[9], "MBTXT_LOSE_LIFE", nullptr, nullptr},
    {&MbTxtTexts[10], "MBTXT_LOSE_GAME", nullptr, nullptr},
    {&MbTxtTexts[12], "MBTXT_LEVEL_START", nullptr, nullptr},
    {&MbTxtTexts[13], "MBTXT_USER_LAST_DELETE", nullptr, nullptr},
    {&MbTxtTexts[15], "MBTXT_CASTLES_COMPLETED2", nullptr, nullptr},
    {&MbTxtTexts[16], "MBTXT_WALL_CONFIRM", nullptr, nullptr},
    {&MbTxtTexts[17], "MBTXT_HS_CONFIRM", nullptr, nullptr},
    {&MbTxtTexts[18], "MBTXT_LOSE_GAME0", nullptr, nullptr},
    {&MbTxtTexts[19], "MBTXT_CHOOSE_GAME_TYPE", nullptr, nullptr},
    {&MbTxtTexts[20], "MBTXT_CONFIRM_NEW_GAME", nullptr, nullptr},
    {&MbTitleTexts[7], "MBTITLE_GAMBLE", nullptr, nullptr},
    {&MbTitleTexts[9], "MBTITLE_LOSE_LIFE", nullptr, nullptr},
    {&MbTitleTexts[10], "MBTITLE_LOSE_GAME", nullptr, nullptr},
    {&MbTitleTexts[11], "MBTITLE_CASTLE_COMPLETED", nullptr, nullptr},
    {&MbTitleTexts[12], "MBTITLE_LEVEL_START", nullptr, nullptr},
    {&MB_WINLEVEL_TITLE, "MB_WINLEVEL_TITLE", nullptr, nullptr},
    {&MB_WINLEVEL_TXT, "MB_WINLEVEL_TXT", nullptr, nullptr},
    {&MB_WINLEVEL_RES, "MB_WINLEVEL_RES", nullptr, nullptr},
    {&MB_WINLEVEL_TIME, "MB_WINLEVEL_TIME", nullptr, nullptr},
    {&MB_WINLEVEL_BONUS, "MB_WINLEVEL_BONUS", nullptr, nullptr},
    {&NameBoxTitleTexts[0], "MB_USERNAME_TITLE_WELCOME", nullptr, nullptr},
    {&NameBoxTitleTexts[1], "MB_USERNAME_TITLE_RENAME", nullptr, nullptr},
    {&NameBoxTitleTexts[2], "MB_USERNAME_TITLE_ADD", nullptr, nullptr},
    {&MB_CASTLE_COMPLETED_TXT1, "MB_CASTLE_COMPLETED_TXT1", nullptr, nullptr},
    {&MB_CASTLE_COMPLETED_TXT2, "MB_CASTLE_COMPLETED_TXT2", nullptr, nullptr},
    {&MB_CASTLES_COMPLETED_TXT1, "MB_CASTLES_COMPLETED_TXT1", nullptr, nullptr},
    {&MB_CASTLES_COMPLETED_TXT2, "MB_CASTLES_COMPLETED_TXT2", nullptr, nullptr},
    {&GM_Captions[5], "GM_CAPTION_BTN_PLAY", nullptr, nullptr},
    {&GM_Captions[0], "GM_CAPTION_BTN_PLANT", nullptr, nullptr},
    {&GM_Captions[4], "GM_CAPTION_BTN_SHOP", nullptr, nullptr},
    {&GM_Captions[3], "GM_CAPTION_BTN_MENU", nullptr, nullptr},
    {&GM_Captions[2], "GM_CAPTION_BTN_BUILD", nullptr, nullptr},
    {&GB_TOOLTIP_TITLE_NAME, "GB_TOOLTIP_TITLE_NAME", nullptr, nullptr},
    {&GB_NOT_ENOUGH_RES, "GB_NOT_ENOUGH_RES", nullptr, nullptr},
    {&GM_WIN, "GM_WIN", nullptr, nullptr},
    {&MmCaptionTexts[0], "MM_CAPTION_BTN_PLAY", nullptr, nullptr},
    {&MmCaptionTexts[1], "MM_CAPTION_BTN_RELAXED", nullptr, nullptr},
    {&MmCaptionTexts[2], "MM_CAPTION_BTN_USER", nullptr, nullptr},
    {&MmCaptionTexts[3], "MM_CAPTION_BTN_WP", nullptr, nullptr},
    {&MmCaptionTexts[4], "MM_CAPTION_BTN_OPTIONS", nullptr, nullptr},
    {&MmCaptionTexts[5], "MM_CAPTION_BTN_EXIT", nullptr, nullptr},
    {&SmCaptionTexts[0], "SM_CAPTION_BTN_BACK", nullptr, nullptr},
    {&SM_TITLE_NAME, "SM_TITLE_NAME", nullptr, nullptr},
    {&SM_SOLDOUT, "SM_SOLDOUT", nullptr, nullptr},
    {&PanelCaptionTexts[0], "INGAME_CAPTION_BTN_MENU", nullptr, nullptr},
    {&OptCaptionTexts[0], "OPT_CAPTION_BTN_BACK", nullptr, nullptr},
    {&OptCaptionTexts[1], "OPT_CAPTION_BTN_HIGHSCORES", nullptr, nullptr},
    {&OptCaptionTexts[2], "OPT_CAPTION_BTN_CREDITS", nullptr, nullptr},
    {&OptCaptionTexts[3], "OPT_CAPTION_BTN_HELP", nullptr, nullptr},
    {&OptCaptionTexts[4], "OPT_CAPTION_SLIDER_FX", nullptr, nullptr},
    {&OptCaptionTexts[5], "OPT_CAPTION_SLIDER_MUSIC", nullptr, nullptr},
    {&OptCaptionTexts[6], "OPT_CAPTION_SLIDER_AMBIENT", nullptr, nullptr},
    {&OptCaptionTexts[7], "OPT_CAPTION_CHECK_FULL_SCREEN", nullptr, nullptr},
    {&OptCaptionTexts[8], "OPT_CAPTION_CHECK_SLOW_PC", nullptr, nullptr},
    {&OPT_TITLE_NAME, "OPT_TITLE_NAME", nullptr, nullptr},
    {&IgMenuCaptionTexts[0], "IG_CAPTION_BTN_RESTART", nullptr, nullptr},
    {&IgMenuCaptionTexts[1], "IG_CAPTION_BTN_MAIN_MENU", nullptr, nullptr},
    {&IgMenuCaptionTexts[2], "IG_CAPTION_BTN_RESUME", nullptr, nullptr},
    {&MB_CREDITS_TITLE_NAME, "MB_CREDITS_TITLE_NAME", nullptr, nullptr},
    {&MB_CREDITS_TXT, "MB_CREDITS_TXT", nullptr, nullptr},
    {&HelpCaptionTexts[2], "HELP_CAPTION_BTN_PREV", nullptr, nullptr},
    {&HelpCaptionTexts[1], "HELP_CAPTION_BTN_NEXT", nullptr, nullptr},
    {&HelpPageTexts[0], "HELP_PAGE0_TEXT", nullptr, nullptr},
    {&HelpPageTexts[1], "HELP_PAGE1_TEXT", nullptr, nullptr},
    {&HelpPageTexts[2], "HELP_PAGE2_TEXT", nullptr, nullptr},
    {&WALLPAPER_CAPTION_BTN_SET, "WALLPAPER_CAPTION_BTN_SET", nullptr, nullptr},
    {&SmSpellTexts[0], "SM_TT_SPELL_SHUFFLE0", nullptr, nullptr},
    {&SmSpellTexts[1], "SM_TT_SPELL_SHUFFLE1", nullptr, nullptr},
    {&SmSpellTexts[2], "SM_TT_SPELL_SHUFFLE2", nullptr, nullptr},
    {&SmSpellTexts[3], "SM_TT_SPELL_CHAIN_LIGHTNING0", nullptr, nullptr},
    {&SmSpellTexts[4], "SM_TT_SPELL_CHAIN_LIGHTNING1", nullptr, nullptr},
    {&SmSpellTexts[5], "SM_TT_SPELL_CHAIN_LIGHTNING2", nullptr, nullptr},
    {&SmSpellTexts[6], "SM_TT_SPELL_CHROMA_FRENZY0", nullptr, nullptr},
    {&SmSpellTexts[7], "SM_TT_SPELL_CHROMA_FRENZY1", nullptr, nullptr},
    {&SmSpellTexts[8], "SM_TT_SPELL_CHROMA_FRENZY2", nullptr, nullptr},
    {&SmSpellTexts[9], "SM_TT_SPELL_TIME_STOP0", nullptr, nullptr},
    {&SmSpellTexts[10], "SM_TT_SPELL_TIME_STOP1", nullptr, nullptr},
    {&SmSpellTexts[11], "SM_TT_SPELL_TIME_STOP2", nullptr, nullptr},
    {&SmSpellTexts[12], "SM_TT_SPELL_BOMB0", nullptr, nullptr},
    {&SmSpellTexts[13], "SM_TT_SPELL_BOMB1", nullptr, nullptr},
    {&SmSpellTexts[14], "SM_TT_SPELL_BOMB2", nullptr, nullptr},
    {&SmSpellTexts[15], "SM_TT_SPELL_FIREBALL0", nullptr, nullptr},
    {&SmSpellTexts[16], "SM_TT_SPELL_FIREBALL1", nullptr, nullptr},
    {&SmSpellTexts[17], "SM_TT_SPELL_FIREBALL2", nullptr, nullptr},
    {&SmSpellTexts[18], "SM_TT_SPELL_PATH_CLEAR0", nullptr, nullptr},
    {&SmSpellTexts[19], "SM_TT_SPELL_PATH_CLEAR1", nullptr, nullptr},
    {&SmSpellTexts[20], "SM_TT_SPELL_PATH_CLEAR2", nullptr, nullptr},
    {&SmSpellTexts[21], "SM_TT_SPELL_CHAIN_DESTROY0", nullptr, nullptr},
    {&SmSpellTexts[22], "SM_TT_SPELL_CHAIN_DESTROY1", nullptr, nullptr},
    {&SmSpellTexts[23], "SM_TT_SPELL_CHAIN_DESTROY2", nullptr, nullptr},
    {&SM_TT_MANA, "SM_TT_MANA", nullptr, nullptr},
    {&SM_TT_LIFE, "SM_TT_LIFE", nullptr, nullptr},
    {&SM_TT_TREASURE0A, "SM_TT_TREASURE0A", nullptr, nullptr},
    {&SM_TT_TREASURE0B, "SM_TT_TREASURE0B", nullptr, nullptr},
    {&SM_TT_GAMBLE, "SM_TT_GAMBLE", nullptr, nullptr},
    {&SM_TT_WATER, "SM_TT_WATER", nullptr, nullptr},
    {&SM_TT_PESTS, "SM_TT_PESTS", nullptr, nullptr},
    {&SM_TT_SPELL_BUY, "SM_TT_SPELL_BUY", nullptr, nullptr},
    {&SM_TT_SPELL_DISABLED_BY_LEVEL, "SM_TT_SPELL_DISABLED_BY_LEVEL", nullptr, nullptr},
    {&SM_TT_SPELL_DISABLED_BY_PRICE, "SM_TT_SPELL_DISABLED_BY_PRICE", nullptr, nullptr},
    {&SM_TT_SPELL_DISABLED_BY_COLOR_CAPS, "SM_TT_SPELL_DISABLED_BY_COLOR_CAPS", nullptr, nullptr},
    {&SM_TT_SPELL_DISABLED_BY_MANA_LEVEL, "SM_TT_SPELL_DISABLED_BY_MANA_LEVEL", nullptr, nullptr},
    {&SM_TT_SPELL_DISABLED_BY_MANA_FULL, "SM_TT_SPELL_DISABLED_BY_MANA_FULL", nullptr, nullptr},
    {&GambleTexts[0], "GAMBLE_LIFE", nullptr, nullptr},
    {&GambleTexts[1], "GAMBLE_MONEY1A", "500", "GAMBLE_MONEY1B"},
    {&GambleTexts[2], "GAMBLE_MONEY2A", "1000", "GAMBLE_MONEY2B"},
    {&GambleTexts[3], "GAMBLE_HAMMER3", nullptr, nullptr},
    {&GambleTexts[4], "GAMBLE_RES_MANA", nullptr, nullptr},
    {&GambleTexts[5], "GAMBLE_RES_TIME1", "60", "GAMBLE_RES_TIME2"},
    {&GambleTexts[6], "GAMBLE_RES_NOTHING", nullptr, nullptr},
    {&WALLPAPER_TXT, "WALLPAPER_TXT", nullptr, nullptr},
    {&CastleNameTexts[0], "CASTLE_NAME0", nullptr, nullptr},
    {&CastleNameTexts[1], "CASTLE_NAME1", nullptr, nullptr},
    {&CastleNameTexts[2], "CASTLE_NAME2", nullptr, nullptr},
    {&CastleNameTexts[3], "CASTLE_NAME3", nullptr, nullptr},
    {&CastleNameTexts[4], "CASTLE_NAME4", nullptr, nullptr},
    {&CastleNameTexts[5], "CASTLE_NAME5", nullptr, nullptr},
    {&CastleNameTexts[6], "CASTLE_NAME6", nullptr, nullptr},
    {&TutTexts[1], "TUTORIAL_TEXT1", nullptr, nullptr},
    {&TutFirstMoveTexts[0], "TUTORIAL_TEXT1_LEFT", nullptr, nullptr},
    {&TutFirstMoveTexts[1], "TUTORIAL_TEXT1_RIGHT", nullptr, nullptr},
    {&TutFirstMoveTexts[2], "TUTORIAL_TEXT1_UP", nullptr, nullptr},
    {&TutFirstMoveTexts[3], "TUTORIAL_TEXT1_DOWN", nullptr, nullptr},
    {&TutTexts[2], "TUTORIAL_TEXT2", nullptr, nullptr},
    {&TutTexts[3], "TUTORIAL_TEXT3", nullptr, nullptr},
    {&TutTexts[4], "TUTORIAL_TEXT4", nullptr, nullptr},
    {&TutTexts[5], "TUTORIAL_TEXT5", nullptr, nullptr},
    {&TutTexts[6], "TUTORIAL_TEXT6", nullptr, nullptr},
    {&TutTexts[7], "TUTORIAL_TEXT7", nullptr, nullptr},
    {&TutTexts[8], "TUTORIAL_TEXT8", nullptr, nullptr},
    {&TutTexts[9], "TUTORIAL_TEXT9", nullptr, nullptr},
    {&TutTexts[10], "TUTORIAL_TEXT10", nullptr, nullptr},
    {&TutTexts[11], "TUTORIAL_TEXT11", nullptr, nullptr},
    {&TutTexts[12], "TUTORIAL_TEXT12", nullptr, nullptr},
    {&TutTexts[13], "TUTORIAL_TEXT13", nullptr, nullptr},
    {&TutTexts[14], "TUTORIAL_TEXT14", nullptr, nullptr},
    {&TutTexts[15], "TUTORIAL_TEXT15", nullptr, nullptr},
    {&TutTexts[16], "TUTORIAL_TEXT16", nullptr, nullptr},
    {&TutTexts[17], "TUTORIAL_TEXT17", nullptr, nullptr},
    {&TutTexts[18], "TUTORIAL_TEXT18", nullptr, nullptr},
    {&TutTexts[19], "TUTORIAL_TEXT19", nullptr, nullptr},
    {&TutTexts[20], "TUTORIAL_TEXT20", nullptr, nullptr},
    {&TutTexts[21], "TUTORIAL_TEXT21", nullptr, nullptr},
    {&TutTexts[22], "TUTORIAL_TEXT22", nullptr, nullptr},
    {&TutTexts[23], "TUTORIAL_TEXT23", nullptr, nullptr},
    {&TutTexts[24], "TUTORIAL_TEXT24", nullptr, nullptr},
    {&TutTexts[25], "TUTORIAL_TEXT25", nullptr, nullptr},
    {&TutTexts[26], "TUTORIAL_TEXT26", nullptr, nullptr},
    {&TutTexts[27], "TUTORIAL_TEXT27", nullptr, nullptr},
    {&TutTexts[28], "TUTORIAL_TEXT28", nullptr, nullptr},
    {&TutTexts[29], "TUTORIAL_TEXT29", nullptr, nullptr},
    {&TutTexts[30], "TUTORIAL_TEXT30", nullptr, nullptr},
    {&TutTexts[31], "TUTORIAL_TEXT31", nullptr, nullptr},
    {&TutTexts[32], "TUTORIAL_TEXT32", nullptr, nullptr},
    {&TutTexts[33], "TUTORIAL_TEXT33", nullptr, nullptr},
    {&TutTexts[34], "TUTORIAL_TEXT34", nullptr, nullptr},
    {&TutTexts[35], "TUTORIAL_TEXT35", nullptr, nullptr},
    {&TutTexts[38], "TUTORIAL_TEXT38", nullptr, nullptr},
    {&TutTexts[45], "TUTORIAL_TEXT45", nullptr, nullptr},
    {&TutTexts[46], "TUTORIAL_TEXT46", nullptr, nullptr},
    {&TutTexts[47], "TUTORIAL_TEXT47", nullptr, nullptr},
    {&TutTexts[48], "TUTORIAL_TEXT48", nullptr, nullptr},
    {&TutTexts[49], "TUTORIAL_TEXT49", nullptr, nullptr},
    {&TutTexts[50], "TUTORIAL_TEXT50", nullptr, nullptr},
    {&TutTexts[51], "TUTORIAL_TEXT51", nullptr, nullptr},
    {&TutTexts[52], "TUTORIAL_TEXT52", nullptr, nullptr},
    {&TutTexts[53], "TUTORIAL_TEXT53", nullptr, nullptr},
    {&TutTexts[54], "TUTORIAL_TEXT54", nullptr, nullptr},
    {&TutTexts[55], "TUTORIAL_TEXT55", nullptr, nullptr},
    {&TutTexts[56], "TUTORIAL_TEXT56", nullptr, nullptr},
    {&TutTexts[57], "TUTORIAL_TEXT57", nullptr, nullptr},
    {&TutTexts[58], "TUTORIAL_TEXT58", nullptr, nullptr},
    {&TutTexts[59], "TUTORIAL_TEXT59", nullptr, nullptr},
    {&DEACTIVATED_TXT, "DEACTIVATED_TXT", nullptr, nullptr},
    {&HS_TITLE_NAME, "HS_TITLE_NAME", nullptr, nullptr},
    {&SpellTooltipTexts[0], "SPELL_TT_SHUFFLE", nullptr, nullptr},
    {&SpellTooltipTexts[1], "SPELL_TT_CHAIN_LIGHTNING", nullptr, nullptr},
    {&SpellTooltipTexts[2], "SPELL_TT_CHROMA_FRENZY", nullptr, nullptr},
    {&SpellTooltipTexts[3], "SPELL_TT_TIME_STOP", nullptr, nullptr},
    {&SpellTooltipTexts[4], "SPELL_TT_BOMB", nullptr, nullptr},
    {&SpellTooltipTexts[5], "SPELL_TT_FIREBALL", nullptr, nullptr},
    {&SpellTooltipTexts[6], "SPELL_TT_PATH_CLEAR", nullptr, nullptr},
    {&SpellTooltipTexts[7], "SPELL_TT_CHAIN_DESTROY", nullptr, nullptr},
    {&VERSION_NAME, "VERSION_NAME", nullptr, nullptr},
    {&IG_LEVEL_TITLE, "IG_LEVEL_TITLE", nullptr, nullptr},
    {&IG_LIVES_TITLE, "IG_LIVES_TITLE", nullptr, nullptr},
    {&IG_SCORE_TITLE, "IG_SCORE_TITLE", nullptr, nullptr},
    {&LOADING_TITLE_NAME, "LOADING_TITLE_NAME", nullptr, nullptr},
    {&PLANT_TT_ENJOYMENT, "PLANT_TT_ENJOYMENT", nullptr, nullptr},
    {&PLANT_TT_WATER, "PLANT_TT_WATER", nullptr, nullptr},
    {&PLANT_TT_PESTS, "PLANT_TT_PESTS", nullptr, nullptr},
    {&USERS_TITLE, "USERS_TITLE", nullptr, nullptr},
    {&DLG_HELP_CHECK_CAPTION, "DLG_HELP_CHECK_CAPTION", nullptr, nullptr},
    {&PlantNameTexts[0], "PLANT_DAHLIA", nullptr, nullptr},
    {&PlantNameTexts[1], "PLANT_GAZANIA", nullptr, nullptr},
    {&PlantNameTexts[2], "PLANT_HIBISCUS", nullptr, nullptr},
    {&PlantNameTexts[3], "PLANT_CHERRY", nullptr, nullptr},
    {&PlantNameTexts[4], "PLANT_DAFFODIL", nullptr, nullptr},
    {&PlantNameTexts[5], "PLANT_HOSTA", nullptr, nullptr},
    {&PlantNameTexts[6], "PLANT_LILY", nullptr, nullptr},
    {&PlantNameTexts[7], "PLANT_ZINNIA", nullptr, nullptr},
    {&PlantNameTexts[8], "PLANT_ROSE", nullptr, nullptr},
    {&PlantNameTexts[9], "PLANT_SCOLYMUS", nullptr, nullptr},
    {&PlantNameTexts[10], "PLANT_CARNATION", nullptr, nullptr},
    {&PlantNameTexts[11], "PLANT_ROSE_RED", nullptr, nullptr},
    {&PlantNameTexts[12], "PLANT_TULIP", nullptr, nullptr},
    {&PlantNameTexts[13], "PLANT_CHERRY_WHITE", nullptr, nullptr},
    {&PlantNameTexts[14], "PLANT_LILY_YELLOW", nullptr, nullptr},
    {&PlantNameTexts[15], "PLANT_3", nullptr, nullptr},
    {&PlantTooltipTexts[0], "PLANT_TOOLTIP_TEXT_DAHLIA", nullptr, nullptr},
    {&PlantTooltipTexts[1], "PLANT_TOOLTIP_TEXT_GAZANIA", nullptr, nullptr},
    {&PlantTooltipTexts[2], "PLANT_TOOLTIP_TEXT_HIBISCUS", nullptr, nullptr},
    {&PlantTooltipTexts[3], "PLANT_TOOLTIP_TEXT_CHERRY", nullptr, nullptr},
    {&PlantTooltipTexts[4], "PLANT_TOOLTIP_TEXT_DAFFODIL", nullptr, nullptr},
    {&PlantTooltipTexts[5], "PLANT_TOOLTIP_TEXT_HOSTA", nullptr, nullptr},
    {&PlantTooltipTexts[6], "PLANT_TOOLTIP_TEXT_LILY", nullptr, nullptr},
    {&PlantTooltipTexts[7], "PLANT_TOOLTIP_TEXT_ZINNIA", nullptr, nullptr},
    {&PlantTooltipTexts[8], "PLANT_TOOLTIP_TEXT_ROSE", nullptr, nullptr},
    {&PlantTooltipTexts[9], "PLANT_TOOLTIP_TEXT_SCOLYMUS", nullptr, nullptr},
    {&PlantTooltipTexts[10], "PLANT_TOOLTIP_TEXT_CARNATION", nullptr, nullptr},
    {&PlantTooltipTexts[11], "PLANT_TOOLTIP_TEXT_ROSE_RED", nullptr, nullptr},
    {&PlantTooltipTexts[12], "PLANT_TOOLTIP_TEXT_TULIP", nullptr, nullptr},
    {&PlantTooltipTexts[13], "PLANT_TOOLTIP_TEXT_CHERRY_WHITE", nullptr, nullptr},
    {&PlantTooltipTexts[14], "PLANT_TOOLTIP_TEXT_LILY_YELLOW", nullptr, nullptr},
    {&PlantTooltipTexts[15], "PLANT_TOOLTIP_TEXT_3", nullptr, nullptr},
    {&IshtarTexts[0], "ISHTAR_HAPPY", nullptr, nullptr},
    {&IshtarTexts[1], "ISHTAR_UNHAPPY", nullptr, nullptr},
    {&IshtarTexts[2], "ISHTAR_ANGRY", nullptr, nullptr},
    {&IshtarTexts[3], "ISHTAR_FIRST_TIME", nullptr, nullptr},
    {&IshtarTexts[4], "ISHTAR_UNHAPPY2", nullptr, nullptr},
    {&IshtarTexts[5], "ISHTAR_VERYFIRST_TIME", nullptr, nullptr},
    {&IshtarTexts[6], "ISHTAR_FIRSTUNHAPPY", nullptr, nullptr},
    {&IshtarTexts[7], "ISHTAR_WANTMOREFLOWERS", nullptr, nullptr},
    {&IshtarBonusTexts[0], "ISHTAR_HAPPY_BONUS_FLOWER", nullptr, nullptr},
    {&IshtarBonusTexts[1], nullptr, "250", "ISHTAR_HAPPY_BONUS_BRC"},
    {&IshtarBonusTexts[2], nullptr, "100", "ISHTAR_HAPPY_BONUS_MONEY"},
    {&SKIP_INTRO_BUTTON, "SKIP_INTRO_BUTTON", nullptr, nullptr},
    {&RELAX_TEXT, "RELAX_TEXT", nullptr, nullptr},
    {&HsDefaultNames[0], "HS_INITIAL_PLAYER0", nullptr, nullptr},
    {&HsDefaultNames[1], "HS_INITIAL_PLAYER1", nullptr, nullptr},
    {&HsDefaultNames[2], "HS_INITIAL_PLAYER2", nullptr, nullptr},
    {&HsDefaultNames[3], "HS_INITIAL_PLAYER3", nullptr, nullptr},
    {&HsDefaultNames[4], "HS_INITIAL_PLAYER4", nullptr, nullptr},
    {&HsDefaultNames[5], "HS_INITIAL_PLAYER5", nullptr, nullptr},
    {&HsDefaultNames[6], "HS_INITIAL_PLAYER6", nullptr, nullptr},
    {&HsDefaultNames[7], "HS_INITIAL_PLAYER7", nullptr, nullptr},
};

}  // namespace

// Hands out the list itself, which lives as long as the program and must not be freed. count is
// written without a check, so it must not be null. The size is worked out from the array, so added
// rows are counted without further change.
const TextSlotSpec* Texts_Order(int* count) {
    *count = static_cast<int>(sizeof kOrder / sizeof kOrder[0]);
    return kOrder;
}

// Expects TextTable to be loaded. Missing keys do not stop the run: each shows its notice and
// gives an empty piece, and the slot is still assigned, which wipes any text it had. With both
// gamble keys missing, MbTxtTexts[7] ends up as just "200".
void Texts_FillAll() {
    for (const TextSlotSpec& slot : kOrder) {
        // A null key means no piece and must not reach StrFileReadParam, which would build a
        // string from it. The second key is looked up in its own statement ahead of the first, so
        // the lookup order is fixed; inside one joined expression it would not have to be. With
        // both keys of a row missing, the notice for key2 comes first. The text is still put
        // together as first, number, second.
        std::string second = slot.key2 ? StrFileReadParam(slot.key2) : std::string();
        std::string first = slot.key ? StrFileReadParam(slot.key) : std::string();
        *slot.dest = first + (slot.number ? slot.number : "") + second;
    }
    // Several tutorial steps share the text of an earlier one: the orb full
    // on levels 7 and 8, money worth spending at each thousand, and the won
    // levels 4 and 5, whose pieces come down as on level 3 (not the money's
    // text, which would tell of coins while the golden pieces wait).
    TutTexts[36] = TutTexts[37] = TutTexts[35];
    // Copies slot 38 into 39, 40, 41 and 42. Like the copies around it, this must come after the
    // loop, which is what fills 33, 35 and 38; done earlier, it would copy empty or outdated
    // texts. The copies are separate strings, so a later change to slot 38 does not reach them. A
    // row in kOrder for one of these slots would have no effect, as the copy overwrites it.
    for (int i = 39; i <= 42; ++i) TutTexts[i] = TutTexts[38];
    TutTexts[43] = TutTexts[44] = TutTexts[33];
}

// Leaves TextTable alone, so Texts_FillAll can fill everything again without reading the file.
void Texts_ClearAll() {
    for (const TextSlotSpec& slot : kOrder) slot.dest->clear();
    // Needed besides the loop above because the copied slots, 36, 37 and 39 to 44, have no row in
    // kOrder and would keep their text. Clearing the other tutorial slots a second time does no
    // harm.
    for (std::string& s : TutTexts) s.clear();
}
