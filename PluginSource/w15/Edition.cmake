# Edition w15: the plug-ins it builds (<family>-w15, each from its folder
# here) and the namespace stem of their classes. Its prefilter is
# CommonSource/FilterFrame/w15.
zor_edition(NAME w15 NAMESPACE_STEM ZORKRUV
            PLUGINS Account Watermark ImageOptions)
