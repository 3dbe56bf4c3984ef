# Edition b14: the plug-ins it builds (<family>-b14, each from its folder
# here) and the namespaces of their classes: on the earlier library form the
# features classes carry the bundle prefix, the account classes are
# ZORAccountB14. Its prefilter is CommonSource/FilterFrame/b14.
zor_edition(NAME b14 NAMESPACE_STEM com_zor_b14_pde_
            PLUGINS Features Account=ZORAccountB14)
