// Per-job option records of the prefilter's feature modules.
//
// Each record is a member of the job (FilterJob.h), filled once from the
// job's options by the ticket tables (TicketTables.h) and only read
// afterwards by the PJL, PostScript and comment writers. Fields are named after the print-settings key that fills
// them, so a table row and the field it fills read alike. Text fields are
// fixed-size: a field of n bytes keeps at most n - 1 bytes and a zero.
// An absent key leaves -1 in an int field, -1.0 in a float field and an
// empty text (all zero bytes) in a text field.
#pragma once

struct VqjlOptionPrintType {
  int PrintTypeTicketKey;
  char PrintTypeUserNameTicketKey[73];
  char PrintTypePasswordTicketKey[17];
  int DocumentNameTypeTicketKey;
  char DocumentNameTicketKey[193];
  char DelayPrintTicketKey[17];
  char PrintTypeMBNTicketKey[5];
  char PrintTypeMBNPasswordTicketKey[30];
};

struct VqjlOptionJBA {
  char JBAMacHostNameStringTicket[33];
  char JBAIPAddressStringTicket[46];
  int JBAInfoListTicketKey;     // account-information item (0: none); not read by every edition
  int JBAInfoSetListTicketKey;  // information case (0: none)
  int JBAManageTypeListTicketKey;
  int JBAUserSettingRadioBtnTicket;
  int JBAUserIDListCtrlTicket;
  char JBAUserIDTextEditTicket[97];
  char JBADomainNameTextEditTicket[65];
  char JBAUserPasswordTextEditTicket[255];
  char JBAAccountIDTextEditTicket[33];
  char JBAStorageIDTextEditTicket[73];
  char JBAStoragePasswordTextEditTicket[17];
  int JBAUserInputRadioBtnTicket;
  int JBAAdminUserSettingRadioBtnTicket;
  int JBAAdminUserIDListCtrlTicket;
  char JBAAdminUserIDTextEditTicket[97];
  char JBAAdminDomainNameTextEditTicket[65];
  char JBAAdminUserPasswordTextEditTicket[255];
  char JBAAdminAccountIDTextEditTicket[33];
  char JBAAdminStorageIDTextEditTicket[73];
  char JBAAdminStoragePasswordTextEditTicket[17];
  int JBAAdminUserInputRadioBtnTicket;
  int JBAInputAuthRadioBtnTicketKey;
  int JBAInputStrgRadioBtnTicketKey;
  char JBAInputStorageIDTextEditTicket[73];
  char JBAInputStoragePasswordTextEditTicket[17];
  char JBAInputUserIDTextEditTicket[97];
  char JBAInputDomainNameTextEditTicket[65];
  char JBAInputUserPasswordTextEditTicket[255];
  char JBAInputAccountIDTextEditTicket[33];
  int JBAUserIDTextEditTicketAbsent;  // 1 when the user-ID key is absent
  char JBATssnPrintDateTicketKey[17];  // print date "MM/DD/YYYY" (editions with date comments)
  char JBATssnPrintTimeTicketKey[17];  // print time "hh:mm:ss"
};

struct VqjlOptionFeatures {
  int TabMarginSwitchTicket;
  int TrimmerSwitchTicket;
  int BookletMarginSwitchTicket;
  char TabMarginMMShiftTicket[5];
  char TrimmerMMCuttingSizeTicket[5];
  int SeparatorPageListTicket;
  char SeparatorPageTicket[100];
  int AutoFitSwitchTicket;
  char BookletMarginMMShiftTicket[5];
  int NumInSequenceSwitchTicket;
  char NumInSequenceLArrowTicket[5];
  int OffsetStackingListTicket;
  char OffsetStackingPagesLArrowTicket[6];
  char OffsetStackingUnitsLArrowTicket[6];
  int EjectOptionsListTicket;
  char ZRNumPunchHoles[100];
  char featuresMediaTypeTabTicket[100];
  char CoilPunchFaceTicket[100];
  int whetherMediaTypeTabTicket;
};

struct PsOptionWatermark {
  char WMARKNameTicket[256];
  int WMARKOptionsTicket;
  int WMARKOnlyFirstTicket;
  char WMARKTextTicket[256];
  int WMARKOrientationTicket;
  int WMARKPaperHeightTicket;
  int WMARKPaperWidthTicket;
  char WMARKFilePathTicket[256];
  int WMARKTypeTicket;
  char WMARKFontTicket[256];
  int WMARKFontSizeTicket;
  int WMARKFontTypeTicket;
  float WMARKColorRTicket;
  float WMARKColorGTicket;
  float WMARKColorBTicket;
  float WMARKColorATicket;
  int WMARKAngleTicket;
  int WMARKDensityTicket;
  float WMARKScaleTicket;
  float WMARKPosHorizontalTicket;
  float WMARKPosVerticalTicket;
  float WMARKWidthTicket;
  float WMARKHeightTicket;
  float WMARKhOffsetTicket;
  float WMARKvOffsetTicket;
};

struct PsOptionComment {
  char sides[256];
  char ZRColorMode[256];
  char collate[256];  // from the options text, not from a key
  char numberUp[256];
  char ZRStaple[256];
  char ZRPunch[256];
  char ZRNumPunchHoles[256];
  char ZRSignature[256];
  char ZRSigVol[256];
  char ZRLineWeightAdjustment[256];
  int DuplexBindingEdge;
  int copies;
  int orientation;
  int layoutDirection;
};

struct PsOptionPBind {
  char ZRPBindPosition[256];
  char bindingDirection[256];  // derived from the position
  char ZRPBindTrimming[256];
  char ZRPBindCutPageSize[256];
  char ZRPBindCutPositionTop[256];
  char ZRPBindCutPositionFore[256];
  char ZRPBindCutPageAdjustmentFore[256];
  char ZRPBindCutPageAdjustmentTB[256];
  char ZRPBindRotationAdjustTop[256];
  char ZRPBindRotationAdjustBot[256];
  char ZRPBindRotationAdjustFore[256];
  char ZRPBindCoverAdjustX[256];
  char ZRPBindCoverAdjustY[256];
  char ZRPBindCoverPageSize[256];
  char ZRPBindCoverMediaType[256];
  char ZRPBindCoverMediaColor[256];
  char ZRPBindCoverPaperTray[256];
  char ZRPBindPageSize[256];
  char ZRPBindCutPositionAdjustmentTB[256];
  int noZRPBindImagePosition;
  int minimumCut;  // derived from the trimming
};

struct PsOptionSpecialPage {
  int VQIFCoverCountTicket;
  int VQIFInsertionCountTicket;
  int VQIFExceptionCountTicket;
};
